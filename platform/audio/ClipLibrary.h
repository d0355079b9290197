#pragma once

#include "platform/audio/SoftwareMixer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>

namespace Engine {
class Log;
}

namespace Platform {

// The game's sounds decoded from "<folder>/<clip name>.ogg" on first use and kept. A clip that is
// missing or does not decode is logged once and plays as silence; one whose file is still on its way
// (AwaitFiles) is logged only if it is missing still after ForgetMissing.
class ClipLibrary {
public:
	ClipLibrary(std::filesystem::path folder, Engine::Log &log) : folder(std::move(folder)), log(log) {}

	// The decoded clip, or null when there is none to play.
	std::shared_ptr<const PcmClip> Get(const std::string &clip);
	// The clips' files are still on their way (a later download): a missing one is no fault yet.
	void AwaitFiles() { awaiting = true; }
	// Looks again for the clips that were missing (their files arrived since: a later download).
	void ForgetMissing();
	// Decodes an Ogg Vorbis file; null when it cannot.
	static std::shared_ptr<const PcmClip> Decode(const std::filesystem::path &file);

private:
	std::filesystem::path folder;
	Engine::Log &log;
	bool awaiting = false;
	std::unordered_map<std::string, std::shared_ptr<const PcmClip>> clips;
};

}  // namespace Platform
