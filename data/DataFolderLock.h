#pragma once

#include <filesystem>
#include <string>

namespace Game {

// Keeps one running game per data folder: an exclusive lock on a file in the folder, held while
// this object lives and let go by the system however the process ends. Two games on one folder
// would each write the settings file from their own copy in memory and undo each other's progress.
// Every frontend takes it before the saved progress is loaded.
class DataFolderLock {
public:
	// The lock file in the data folder; it holds the process id of the game that runs.
	static constexpr const char *FileName = "DataFolder.lock";

	// Takes the lock on folder (made when missing), without waiting; see Held().
	explicit DataFolderLock(const std::filesystem::path &folder);
	~DataFolderLock();
	DataFolderLock(const DataFolderLock &) = delete;
	DataFolderLock &operator=(const DataFolderLock &) = delete;

	// Whether this game holds the folder.
	bool Held() const { return fd >= 0; }
	// Whether another running game holds it.
	bool InUse() const { return inUse; }
	// Why the lock is not held, as a sentence for the player ("The data folder ... is in use by another
	// running game (process 123)"); empty when it is.
	const std::string &Problem() const { return problem; }

private:
	int fd = -1;
	bool inUse = false;
	std::string problem;
};

}  // namespace Game
