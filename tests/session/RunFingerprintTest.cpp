#include "session/RunFingerprint.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

namespace {

void WriteRecord(const std::filesystem::path &file, const std::string &bytes)
{
	std::filesystem::create_directories(file.parent_path());
	std::ofstream(file, std::ios::binary) << bytes;
}

}  // namespace

// Recordings and replays compare the content hash, so the same files keep the same hash: its value for
// a small folder is pinned (by path in path order, "Content" before "Content-2"; the atlases' top frame
// tables and files other than records left out).
TEST(RunFingerprint, ContentHashOfTheSameFilesStaysTheSame)
{
	const TestSupport::TempFolder folder("assets");
	const std::filesystem::path &root = folder.path;
	WriteRecord(root / "Content/Planets.json", "{\"radius\": 3}\n");
	WriteRecord(root / "Content/Zeta.csv", "x,y\r\n1,2\r\n");
	WriteRecord(root / "Content/readme.txt", "not a record");
	WriteRecord(root / "Content-2/Planets.json", "{}");
	WriteRecord(root / "Layouts/Lobby.json", "{\"name\": \"Lobby\"}");
	WriteRecord(root / "records/deep/Names.json", "[\"\xc3\xa9t\xc3\xa9\", \"\\u0000\"]");
	WriteRecord(root / "Top.json", "");
	WriteRecord(root / "Atlas/Planets.json", "{\"frames\": {}}");
	WriteRecord(root / "Sprites/Atlas/Frame.json", "{\"frames\": 1}");
	WriteRecord(root / "Audio/Music.ogg", "OggS");
	EXPECT_EQ(Sim::RunFingerprint::ContentHash(root), "3f56950aec4b6aa5");
	EXPECT_EQ(Sim::RunFingerprint::ContentHash(root / ""), "3f56950aec4b6aa5");
	// Any record's bytes or name count; the left-out files do not.
	WriteRecord(root / "Atlas/Planets.json", "{\"frames\": {\"a\": 1}}");
	WriteRecord(root / "Content/readme.txt", "still not a record");
	EXPECT_EQ(Sim::RunFingerprint::ContentHash(root), "3f56950aec4b6aa5");
	WriteRecord(root / "Top.json", " ");
	EXPECT_NE(Sim::RunFingerprint::ContentHash(root), "3f56950aec4b6aa5");
}
