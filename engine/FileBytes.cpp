#include "engine/FileBytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Engine {

namespace {

// An open file descriptor, closed when it goes.
class OpenFile {
public:
	explicit OpenFile(const std::filesystem::path &file) : descriptor(::open(file.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK)) {}
	~OpenFile()
	{
		if (descriptor >= 0)
			::close(descriptor);
	}
	OpenFile(const OpenFile &) = delete;
	OpenFile &operator=(const OpenFile &) = delete;

	int descriptor;
};

// A size as a person reads it: whole megabytes as such, anything else in bytes.
std::string SizeText(std::uintmax_t bytes)
{
	constexpr std::uintmax_t Megabyte = std::uintmax_t{1} << 20;
	return bytes >= Megabyte && bytes % Megabyte == 0 ? std::to_string(bytes / Megabyte) + " MB" : std::to_string(bytes) + " bytes";
}

template <class Bytes>
std::optional<Bytes> ReadWhole(const std::filesystem::path &file, std::string &error, std::uintmax_t maxBytes)
{
	auto fail = [&](const std::string &reason) {
		error = file.string() + ": " + reason;
		return std::nullopt;
	};
	// Opened without waiting, so a pipe with no writer is refused below rather than waited on; the
	// type and size are those of what was opened (one look-up by name).
	const OpenFile in(file);
	if (in.descriptor < 0)
		return fail(errno == ENOENT ? "there is no such file" : std::strerror(errno));
	struct stat opened {};
	if (::fstat(in.descriptor, &opened) != 0)
		return fail(std::strerror(errno));
	if (!S_ISREG(opened.st_mode))
		return fail(S_ISDIR(opened.st_mode) ? "it is a folder" : "it is not a regular file");
	const auto size = static_cast<std::uintmax_t>(opened.st_size);
	Bytes bytes;
	// One byte more than the size is asked for: a file that grew after its size was taken shows so.
	if (size > maxBytes || size >= bytes.max_size())
		return fail("it is larger than " + SizeText(std::min(maxBytes, std::uintmax_t{bytes.max_size()})));
	bytes.resize(static_cast<std::size_t>(size) + 1);
	std::size_t filled = 0;
	while (filled < bytes.size()) {
		const ::ssize_t got = ::read(in.descriptor, bytes.data() + filled, bytes.size() - filled);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0)
			return fail(std::strerror(errno));
		if (got == 0)
			break;
		filled += static_cast<std::size_t>(got);
	}
	// A file cut or grown while it was read is not reported as read whole.
	if (filled != size)
		return fail("it changed while it was read");
	bytes.resize(filled);
	return bytes;
}

}  // namespace

std::optional<std::string> FileBytes::Read(const std::filesystem::path &file, std::string &error, std::uintmax_t maxBytes)
{
	return ReadWhole<std::string>(file, error, maxBytes);
}

std::optional<std::vector<unsigned char>> FileBytes::ReadBinary(const std::filesystem::path &file, std::string &error, std::uintmax_t maxBytes)
{
	return ReadWhole<std::vector<unsigned char>>(file, error, maxBytes);
}

}  // namespace Engine
