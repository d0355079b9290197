#include "data/DataFolderLock.h"

#include "data/SafeFile.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace Game {

DataFolderLock::DataFolderLock(const std::filesystem::path &folder)
{
	std::error_code ec;
	std::filesystem::create_directories(folder, ec);
	const std::filesystem::path path = folder / FileName;
	// The lock file is written (the process id), so it is opened only as a regular file in the folder
	// itself: through a link the id would land in whatever file the link names.
	std::string why;
	const int file = SafeFile::OpenRegular(path, O_RDWR | O_CREAT, why);
	if (file < 0) {
		problem = "The data folder " + folder.string() + " cannot be used (" + path.filename().string() + " " + why + ")";
		return;
	}
	if (::flock(file, LOCK_EX | LOCK_NB) != 0) {
		const int error = errno;
		if (error == EWOULDBLOCK) {
			inUse = true;
			char text[32] = {};
			const ssize_t got = ::pread(file, text, sizeof text - 1, 0);
			const long pid = got > 0 ? std::strtol(text, nullptr, 10) : 0;
			problem = "The data folder " + folder.string() + " is in use by another running game" + (pid > 0 ? " (process " + std::to_string(pid) + ")" : std::string()) +
				"; close that game first";
		} else {
			problem = "The data folder " + folder.string() + " cannot be locked (" + std::strerror(error) + ")";
		}
		::close(file);
		return;
	}
	fd = file;
	// Who holds the folder, for the message that a second start gives; the lock holds without it too.
	const std::string pid = std::to_string(::getpid()) + "\n";
	[[maybe_unused]] const bool noted = ::ftruncate(fd, 0) == 0 && ::pwrite(fd, pid.data(), pid.size(), 0) == static_cast<ssize_t>(pid.size());
}

DataFolderLock::~DataFolderLock()
{
	if (fd >= 0)
		::close(fd);
}

}  // namespace Game
