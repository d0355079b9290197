#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace Game {

// Whole-file replacement that survives a crash or power loss at any moment: the bytes go to a
// temporary file in the same folder, are flushed to disk, and the temporary file is renamed over
// the old one, so the path always holds either the old or the new content in full. Each write uses a
// temporary file of its own, so processes writing the same path never disturb each other's writes.
class SafeFile {
public:
	// Replaces the file at path with bytes, creating its folder if needed. False with a reason in error
	// when something failed; the old file is then untouched. beforeRename runs after the flush (tests
	// use it to stop the process there).
	static bool Write(const std::filesystem::path &path, std::string_view bytes, std::string &error, const std::function<void()> &beforeRename = {});
	// How the names of the temporary files that Write uses for path begin (in path's folder):
	// "SettingsData.json.tmp-" then the writer's process id and a running number.
	static std::string TemporaryPrefix(const std::filesystem::path &path);
	// Removes temporary files for path left behind by processes that no longer run.
	static void RemoveLeftovers(const std::filesystem::path &path);
	// Opens a file of the data folder only as a regular file standing there itself (flags as for open(2),
	// 0644 when it is made): a link is not followed, since whatever it names lies outside the folder, and
	// a FIFO or device is not opened, since it could hold the game for ever or feed it without end. The
	// descriptor, or -1 with what is wrong in problem, said of the file ("is a FIFO", "is a symbolic
	// link, which the game does not follow", "cannot be opened: Permission denied").
	static int OpenRegular(const std::filesystem::path &path, int flags, std::string &problem);
};

}  // namespace Game
