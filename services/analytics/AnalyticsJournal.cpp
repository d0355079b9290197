#include "services/analytics/AnalyticsJournal.h"

#include "data/SafeFile.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <nlohmann/json.hpp>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Game {

namespace {
// Closes a file descriptor when it goes out of scope.
struct Descriptor {
	int fd = -1;
	~Descriptor()
	{
		if (fd >= 0)
			::close(fd);
	}
};

// Opens path for appending, only as a regular file of its folder (SafeFile::OpenRegular); its size goes
// to size. -1 with the reason in problem.
int OpenForAppend(const std::filesystem::path &path, std::uintmax_t &size, std::string &problem)
{
	const int fd = SafeFile::OpenRegular(path, O_WRONLY | O_APPEND | O_CREAT, problem);
	struct stat info {};
	if (fd < 0 || ::fstat(fd, &info) != 0) {
		problem = path.string() + " " + problem;
		if (fd >= 0)
			::close(fd);
		return -1;
	}
	size = static_cast<std::uintmax_t>(info.st_size);
	return fd;
}
}  // namespace

AnalyticsJournal::AnalyticsJournal(Engine::World &world, std::string fileName, std::string service)
	: world(world), fileName(std::move(fileName)), service(std::move(service))
{
}

std::filesystem::path AnalyticsJournal::Path() const
{
	return world.DataDir() / fileName;
}

std::filesystem::path AnalyticsJournal::OlderPath() const
{
	return world.DataDir() / (fileName + ".1");
}

bool AnalyticsJournal::Append(const std::string &line, std::string &problem) const
{
	std::error_code ec;
	const std::filesystem::space_info disk = std::filesystem::space(world.DataDir(), ec);
	if (!ec && disk.available < SaveRoomBytes + line.size()) {
		problem = "the disk of " + world.DataDir().string() + " is nearly full; journal lines are left out to keep room for saving";
		return false;
	}
	const std::filesystem::path path = Path();
	std::uintmax_t size = 0;
	Descriptor file{OpenForAppend(path, size, problem)};
	if (file.fd < 0)
		return false;
	if (size > 0 && size + line.size() > MaxBytes) {
		// Renaming never follows a link: one in the older file's place is replaced, not written through.
		::close(file.fd);
		file.fd = -1;
		if (::rename(path.c_str(), OlderPath().c_str()) != 0) {
			problem = "cannot move " + path.string() + " to " + OlderPath().string() + ": " + std::strerror(errno);
			return false;
		}
		file.fd = OpenForAppend(path, size, problem);
		if (file.fd < 0)
			return false;
	}
	for (std::string_view rest = line; !rest.empty();) {
		const ssize_t written = ::write(file.fd, rest.data(), rest.size());
		if (written < 0 && errno == EINTR)
			continue;
		if (written < 0) {
			problem = "cannot write " + path.string() + ": " + std::strerror(errno);
			return false;
		}
		rest.remove_prefix(static_cast<std::size_t>(written));
	}
	return true;
}

void AnalyticsJournal::Write(const std::string &eventName, nlohmann::ordered_json parameters)
{
	nlohmann::ordered_json line;
	line["time"] = world.GetClock().Now().ToRoundTripString();
	line["name"] = eventName;
	line["parameters"] = std::move(parameters);
	const std::string text = line.dump();
	world.GetLog().Info(service + ": " + text);

	std::error_code ec;
	std::filesystem::create_directories(world.DataDir(), ec);
	std::string problem;
	// The game does not depend on its reports: a journal that cannot be written is told once.
	if (!Append(text + '\n', problem) && !failureLogged) {
		world.GetLog().Error(service + ": " + problem);
		failureLogged = true;
	}
}

}  // namespace Game
