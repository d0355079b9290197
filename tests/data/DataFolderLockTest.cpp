#include "data/DataFolderLock.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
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
		EXPECT_NE(second.Problem().find("is in use by another running game (process " + std::to_string(::getpid()) + ")"), std::string::npos)
			<< second.Problem();
		// Another folder is free.
		EXPECT_TRUE(DataFolderLock(folder.path / "other").Held());
	}
	EXPECT_TRUE(DataFolderLock(dir).Held());
}

TEST(DataFolderLock, AFolderThatCannotBeMadeIsNotInUse)
{
	TestSupport::TempFolder folder;
	std::ofstream(folder.path / "file") << "x";
	const DataFolderLock lock(folder.path / "file" / "data");
	EXPECT_FALSE(lock.Held());
	EXPECT_FALSE(lock.InUse());
	EXPECT_NE(lock.Problem().find("cannot be used"), std::string::npos) << lock.Problem();
}

}  // namespace
