#include "data/SafeFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <unistd.h>

namespace Game {

namespace {
std::string Reason(const char *what, const std::filesystem::path &path)
{
	return std::string(what) + " " + path.string() + ": " + std::strerror(errno);
}

// Closes a file descriptor when it goes out of scope.
struct Descriptor {
	int fd = -1;
	~Descriptor()
	{
		if (fd >= 0)
			::close(fd);
	}
};

bool WriteAll(int fd, std::string_view bytes)
{
	while (!bytes.empty()) {
		const ssize_t written = ::write(fd, bytes.data(), bytes.size());
		if (written < 0) {
			if (errno == EINTR)
				continue;
			return false;
		}
		bytes.remove_prefix(static_cast<std::size_t>(written));
	}
	return true;
}
}  // namespace

std::filesystem::path SafeFile::TemporaryPath(const std::filesystem::path &path)
{
	std::filesystem::path temporary = path;
	temporary += ".tmp";
	return temporary;
}

bool SafeFile::Write(const std::filesystem::path &path, std::string_view bytes, std::string &error,
	const std::function<void()> &beforeRename)
{
	const std::filesystem::path folder = path.parent_path();
	if (!folder.empty()) {
		std::error_code ec;
		std::filesystem::create_directories(folder, ec);
		if (ec) {
			error = "Could not create " + folder.string() + ": " + ec.message();
			return false;
		}
	}
	const std::filesystem::path temporary = TemporaryPath(path);
	{
		Descriptor file;
		file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
		if (file.fd < 0) {
			error = Reason("Could not create", temporary);
			return false;
		}
		if (!WriteAll(file.fd, bytes)) {
			error = Reason("Could not write", temporary);
			::unlink(temporary.c_str());
			return false;
		}
		if (::fsync(file.fd) != 0) {
			error = Reason("Could not flush", temporary);
			::unlink(temporary.c_str());
			return false;
		}
	}
	if (beforeRename)
		beforeRename();
	if (::rename(temporary.c_str(), path.c_str()) != 0) {
		error = Reason("Could not replace", path);
		::unlink(temporary.c_str());
		return false;
	}
	// The rename itself is on disk only once the folder is flushed; a failure here loses nothing.
	Descriptor directory;
	directory.fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY);
	if (directory.fd >= 0)
		::fsync(directory.fd);
	return true;
}

}  // namespace Game
