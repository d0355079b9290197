#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace App {

// The data folder a replay plays in, holding the recording's saved data as it was at the start: the
// folder asked for (made when missing; one that already holds a settings file is refused, so that no
// player's progress is written over), else a new temporary folder that goes with this.
class ReplayFolder {
public:
	ReplayFolder(const std::optional<std::string> &savedData, const std::string &requested);
	~ReplayFolder();
	ReplayFolder(const ReplayFolder &) = delete;
	ReplayFolder &operator=(const ReplayFolder &) = delete;

	const std::filesystem::path &Path() const { return path; }
	// Why the folder cannot be used (empty when it can).
	const std::string &Problem() const { return problem; }

private:
	std::filesystem::path path;
	bool temporary = false;
	std::string problem;
};

}  // namespace App
