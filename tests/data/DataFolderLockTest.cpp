/*
 * Checks that one lock object at a time holds a data folder and that a refused lock tells why.
 * Constructing the lock tries to take the folder, and the end of the object's life gives it back,
 * so scopes and temporaries decide who holds it. Held and InUse both false mean the folder or its
 * lock file is unusable, not taken.
 */
#include "data/DataFolderLock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <sys/stat.h>
#include <unistd.h>

namespace {

using Game::DataFolderLock;

TEST(DataFolderLock, OneGameHoldsAFolderUntilItEnds)
{
	TestSupport::TempFolder folder;
	const auto dir = folder.path / "data";
	{
		const DataFolderLock first(dir);
		ASSERT_TRUE(first.Held()) << first.Problem();
		EXPECT_TRUE(first.Problem().empty());
		const DataFolderLock second(dir);
		EXPECT_FALSE(second.Held());
		EXPECT_TRUE(second.InUse());
		// Both locks live in this process, so the holder named in the message is the test's own
		// process id.
		EXPECT_NE(second.Problem().find("is in use by another running game (process " + std::to_string(::getpid()) + ")"), std::string::npos) << second.Problem();
		// Another folder is free.
		EXPECT_TRUE(DataFolderLock(folder.path / "other").Held());
	}
	EXPECT_TRUE(DataFolderLock(dir).Held());
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsNotInUse)
{
	TestSupport::TempFolder folder;
	std::ofstream(folder.path / "file") << "x";
	// The parent is a regular file, so no directory can be made below it.
	const DataFolderLock lock(folder.path / "file" / "data");
	EXPECT_FALSE(lock.Held());
	EXPECT_FALSE(lock.InUse());
	EXPECT_NE(lock.Problem().find("cannot be used"), std::string::npos) << lock.Problem();
}

// The lock file is written, so a link or a FIFO in its place is refused, naming it, and the file a link
// names keeps its content.
TEST(DataFolderLock, ALinkOrFifoInPlaceOfTheLockFileIsRefused)
{
	TestSupport::TempFolder folder;
	const auto dir = folder.path / "data";
	const auto lockFile = dir / DataFolderLock::FileName;
	const struct {
		const char *what;
		std::function<void()> make;
		const char *reason;
	} cases[] = {
		{"link to the settings file", [&] { std::filesystem::create_symlink("SettingsData.json", lockFile); }, "is a symbolic link, which the game does not follow"},
		{"link to a missing file", [&] { std::filesystem::create_symlink(folder.path / "none", lockFile); }, "is a symbolic link"},
		{"FIFO", [&] { ASSERT_EQ(::mkfifo(lockFile.c_str(), 0644), 0); }, "is a FIFO"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.what);
		// Start each case from an empty folder, since making a link or FIFO fails when the name is
		// already taken.
		std::filesystem::remove_all(dir);
		std::filesystem::create_directories(dir);
		std::ofstream(dir / "SettingsData.json") << "{\"coins\": 500}";
		c.make();
		const DataFolderLock lock(dir);
		EXPECT_FALSE(lock.Held());
		EXPECT_FALSE(lock.InUse());
		EXPECT_NE(lock.Problem().find("cannot be used (DataFolder.lock " + std::string(c.reason)), std::string::npos) << lock.Problem();
		std::ifstream settings(dir / "SettingsData.json");
		EXPECT_EQ(std::string(std::istreambuf_iterator<char>(settings), {}), "{\"coins\": 500}");
		// Opening the dangling link for writing would have created its target, so the target must
		// still be absent.
		EXPECT_FALSE(std::filesystem::exists(folder.path / "none"));
	}
}

}  // namespace
