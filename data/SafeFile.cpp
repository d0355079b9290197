#include "data/SafeFile.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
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

int SafeFile::OpenRegular(const std::filesystem::path &path, int flags, std::string &problem)
{
	auto kind = [](mode_t mode) -> std::string {
		if (S_ISLNK(mode))
			return "is a symbolic link, which the game does not follow";
		if (S_ISDIR(mode))
			return "is a folder";
		if (S_ISFIFO(mode))
			return "is a FIFO";
		if (S_ISCHR(mode) || S_ISBLK(mode))
			return "is a device";
		return "is not a regular file";
	};
	// Looked at before it is opened (opening a FIFO or a device can itself wait or act), and again after,
	// in case something else took the name meanwhile.
	struct stat info {};
	if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
		problem = kind(info.st_mode);
		return -1;
	}
	const int fd = ::open(path.c_str(), flags | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
	if (fd < 0) {
		problem = errno == ELOOP ? kind(S_IFLNK) : "cannot be opened: " + std::string(std::strerror(errno));
		return -1;
	}
	if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
		problem = kind(info.st_mode);
		::close(fd);
		return -1;
	}
	return fd;
}

std::string SafeFile::TemporaryPrefix(const std::filesystem::path &path)
{
	return path.filename().string() + ".tmp-";
}

void SafeFile::RemoveLeftovers(const std::filesystem::path &path)
{
	const std::string prefix = TemporaryPrefix(path);
	std::error_code ec;
	const std::filesystem::path folder = path.parent_path().empty() ? std::filesystem::path(".") : path.parent_path();
	std::vector<std::filesystem::path> leftovers;
	for (const auto &entry : std::filesystem::directory_iterator(folder, ec)) {
		const std::string name = entry.path().filename().string();
		if (name.compare(0, prefix.size(), prefix) != 0)
			continue;
		// The name carries the writer's process id; a file of a process that still runs may be in use.
		const long pid = std::strtol(name.c_str() + prefix.size(), nullptr, 10);
		if (pid > 0 && ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH)
			leftovers.push_back(entry.path());
	}
	for (const auto &leftover : leftovers)
		std::filesystem::remove(leftover, ec);
}

bool SafeFile::Write(const std::filesystem::path &path, std::string_view bytes, std::string &error, const std::function<void()> &beforeRename)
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
	// Every write has a temporary file of its own (process id and a running number), so two processes
	// writing the same file never rename each other's half-written bytes into place.
	static std::atomic<unsigned> writes{0};
	const std::string base = path.string() + ".tmp-" + std::to_string(::getpid()) + "-";
	std::filesystem::path temporary;
	{
		Descriptor file;
		do {
			temporary = base + std::to_string(writes.fetch_add(1));
			file.fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
		} while (file.fd < 0 && errno == EEXIST);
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
