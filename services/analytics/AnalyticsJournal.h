#pragma once

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <string>

namespace Engine {
class World;
}

namespace Game {

// Appends every event of a local service as one JSON line (time, name, parameters) to its own file
// in the persistent-data folder and writes the same line to the debug log, so that a tester can read
// exactly what would have been sent.
class AnalyticsJournal {
public:
	// A journal writing to fileName in the world's data folder; service names the lines in the log.
	AnalyticsJournal(Engine::World &world, std::string fileName, std::string service);

	// Appends one event; parameters is a JSON array of {"name", "type", "value"} objects.
	void Write(const std::string &eventName, nlohmann::ordered_json parameters);
	// The file the lines go to.
	std::filesystem::path Path() const;

private:
	Engine::World &world;
	std::string fileName;
	std::string service;
	bool failureLogged = false;
};

}  // namespace Game
