/*
 * Prepares the folder a replay keeps its data in, and removes it at the end if it was made here.
 * Read Problem before using Path.
 */
#include "app/ReplayFolder.h"

#include "data/SaveManager.h"

#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace App {

ReplayFolder::ReplayFolder(const std::optional<std::string> &savedData, const std::string &requested)
{
	std::error_code error;
	if (requested.empty()) {
		std::string pattern = (std::filesystem::temp_directory_path(error) / "orbit-replay-XXXXXX").string();
		// mkdtemp writes the final name over the X's, so it needs a writable buffer ending in a
		// null.
		std::vector<char> name(pattern.begin(), pattern.end());
		name.push_back('\0');
		if (error || !mkdtemp(name.data())) {
			problem = "cannot make a temporary folder for the replay";
			return;
		}
		path = name.data();
		temporary = true;
	} else {
		path = requested;
		std::filesystem::create_directories(path, error);
		if (error || !std::filesystem::is_directory(path)) {
			problem = "cannot use " + path.string() + " as the replay's data folder";
			return;
		}
		// symlink_status does not follow links, so even a dangling link of that name counts as
		// saved data.
		if (std::filesystem::exists(std::filesystem::symlink_status(path / Game::SaveManager::FileName))) {
			problem = path.string() + " already holds saved data; the replay needs an empty folder";
			return;
		}
	}
	if (!savedData)
		return;
	std::ofstream out(path / Game::SaveManager::FileName, std::ios::binary);
	out.write(savedData->data(), static_cast<std::streamsize>(savedData->size()));
	out.close();
	// Tested after close, so failures to open, write or flush all show here.
	if (!out)
		problem = "cannot write the recording's saved data into " + path.string();
}

ReplayFolder::~ReplayFolder()
{
	std::error_code ignored;
	if (temporary)
		std::filesystem::remove_all(path, ignored);
}

}  // namespace App
