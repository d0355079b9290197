#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <string>

namespace Engine {
class World;
}

namespace Game {

// Appends every event of a local service as one JSON line (time, name, parameters) to its own file
// in the persistent-data folder and writes the same line to the debug log, so that a tester can read
// exactly what would have been sent. A journal never takes the room that the player's saves need: it
// keeps the lines of about the last hundred matches, and writes nothing while the disk is nearly full.
// It is written only as a regular file in the folder itself (never through a link, never to a FIFO).
class AnalyticsJournal {
public:
	// A line that would take the file beyond this first moves it to OlderPath() (replacing the file
	// there) and starts a new one, so a journal keeps at most twice this on disk.
	static constexpr std::uintmax_t MaxBytes = 128 * 1024;
	// While the data folder's disk has less room than this, lines are left out: the settings file's
	// safe writes need room for a whole second copy of it.
	static constexpr std::uintmax_t SaveRoomBytes = 1024 * 1024;

	// A journal writing to fileName in the world's data folder; service names the lines in the log.
	AnalyticsJournal(Engine::World &world, std::string fileName, std::string service);

	// Appends one event; parameters is a JSON array of {"name", "type", "value"} objects.
	void Write(const std::string &eventName, nlohmann::ordered_json parameters);
	// The file the lines go to.
	std::filesystem::path Path() const;
	// The file that the lines before the newest MaxBytes went to ("<file>.1").
	std::filesystem::path OlderPath() const;

private:
	// Appends the line to the file; false with the reason in problem when it could not.
	bool Append(const std::string &line, std::string &problem) const;

	Engine::World &world;
	std::string fileName;
	std::string service;
	bool failureLogged = false;
};

}  // namespace Game
