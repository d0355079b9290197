#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace Engine {

class Log;
class Resources;

// A named sound. The file is for backends; the length (seconds) tells a source when a clip has played out.
// A clip without a known length counts as played out once its first frame has ended.
struct AudioClip {
	std::string name;
	std::filesystem::path file;
	float length = 0;

	// Whether this is a real clip (has a name).
	bool IsSet() const { return !name.empty(); }
	bool operator==(const AudioClip &) const = default;

	// The clip at "Folder/Name" under the resources: a .wav or .ogg (Vorbis) file, its length read from
	// the file, or a .json description {"length": seconds}. Missing or unreadable: logged, nothing.
	static std::optional<AudioClip> Load(const Resources &resources, Log &log, const std::string &path);
};

}  // namespace Engine
