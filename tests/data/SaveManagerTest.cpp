/*
 * Exercises the settings store through its two static front ends, SaveManager for plain keys and
 * SaveManagerSafe for tagged ones, on a real file in a temporary folder. The static calls take no
 * world, so a test ends the old world, prepares or damages the file, makes a new world and then
 * calls the store. That first call loads the file; building the world does not. Results are
 * compared with the bytes on disk and with messages counted in the current world's log. The later
 * tests break the write itself, through the hook of SafeFile::Write, a descriptor limit and a lost
 * folder.
 */
#include "data/SaveManager.h"
#include "data/SafeFile.h"
#include "data/SaveManagerSafe.h"
#include "data/SettingsWriter.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <functional>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

using Game::SaveManager;
using Game::SaveManagerSafe;
using GameTest::ReadText;
using GameTest::WriteText;

namespace {

// Serves both TEST_F and TEST_P. GetParam has a value only in the TEST_P cases, so a TEST_F must
// not call it.
class SaveManagerTest : public ::testing::Test, public ::testing::WithParamInterface<std::string> {
protected:
	std::filesystem::path Dir() const { return folder.path / "data"; }
	std::filesystem::path File() const { return Dir() / "SettingsData.json"; }
	// Starts a new run over the same folder: the document is read from disk again.
	void Restart()
	{
		// The old world has to go first: a plain assignment would build the new one while the old
		// still exists, and two runs would overlap.
		world.reset();
		world = GameTest::MakeWorld(Dir());
	}
	// Belongs to the current world, so after Restart the counts cover just the new run.
	Engine::Log &Log() { return world->GetLog(); }
	// The temporary files of the settings file in the data folder.
	std::vector<std::filesystem::path> Temporaries() const
	{
		// Matches on the start of the file name, since the rest differs from write to write. Dir()
		// must exist, because directory_iterator throws on a missing folder.
		std::vector<std::filesystem::path> found;
		const std::string prefix = Game::SafeFile::TemporaryPrefix(File());
		for (const auto &entry : std::filesystem::directory_iterator(Dir()))
			if (entry.path().filename().string().compare(0, prefix.size(), prefix) == 0)
				found.push_back(entry.path());
		return found;
	}

	// Declared before world, whose initialiser calls Dir(). Destruction runs the other way round,
	// so the world ends while its folder is still there.
	GameTest::TempFolder folder;
	std::unique_ptr<Engine::World> world = GameTest::MakeWorld(Dir());
};

TEST_F(SaveManagerTest, FirstStartMakesTheFileAndAFirstTaggedReadLeavesPlaceholders)
{
	// Building the world has not touched the disk; the HasKey below is what creates the folder and
	// the file.
	ASSERT_FALSE(std::filesystem::exists(Dir()));
	EXPECT_FALSE(SaveManager::HasKey("anything"));
	EXPECT_EQ(ReadText(File()), "{}");

	// Reading a missing tagged key stores two members: the tag "0" under -597027682 and the value
	// false under 1527893365. The stored false is not the fallback, so the true returned here
	// comes from the argument.
	EXPECT_TRUE(SaveManagerSafe::GetValue<bool>("music", true));
	EXPECT_TRUE(SaveManagerSafe::HasKey("music"));
	EXPECT_EQ(ReadText(File()), "{\n  \"-597027682\": \"0\",\n  \"1527893365\": false\n}");
	// The placeholders still read as the fallback.
	EXPECT_FALSE(SaveManagerSafe::GetValue<bool>("music", false));
	EXPECT_TRUE(SaveManagerSafe::GetValue<bool>("music", true));
}

TEST_F(SaveManagerTest, PlaceholdersOfEveryTypeReadAsTheFallback)
{
	EXPECT_EQ(SaveManagerSafe::GetValue<std::string>("name", "fallback"), "fallback");
	EXPECT_EQ(SaveManagerSafe::GetValue<int>("count", 42), 42);
	EXPECT_EQ(SaveManagerSafe::GetValue<double>("ratio", 0.5), 0.5);
	EXPECT_FALSE(SaveManagerSafe::TryGetValue<Engine::LocalDateTime>("when"));
	// A placeholder is told apart from a value of the wrong kind, which would log a warning.
	EXPECT_EQ(Log().Count("", Engine::Log::Level::Warning), 0);
}

TEST_F(SaveManagerTest, TaggedValuesOfEveryTypeSurviveARestart)
{
	// Ticks are 100 ns units of local time. This count leaves 33302 whole seconds into the day,
	// which is 09:15:02, and its last seven digits are the fraction. The 60 is the offset in
	// minutes, written to the file as +01:00.
	const Engine::LocalDateTime when{639336141021234567, 60};
	SaveManagerSafe::Add("music", false);
	SaveManagerSafe::Add("player_name", std::string("Zoë \"Z\""));
	SaveManagerSafe::Add("count", 7);
	// Does not fit in 32 bits, so it must pass through the file as a 64-bit integer.
	SaveManagerSafe::Add("big", std::int64_t(1) << 40);
	// A float has to be written in its own shortest form. Widened to double it would appear as
	// 0.05000000074505806, and the search for ": 0.05," would fail.
	SaveManagerSafe::Add("ratio", 0.05f);
	SaveManagerSafe::Add("offered_at", when);
	Restart();
	EXPECT_FALSE(SaveManagerSafe::GetValue<bool>("music", true));
	EXPECT_EQ(SaveManagerSafe::GetValue<std::string>("player_name", "x"), "Zoë \"Z\"");
	EXPECT_EQ(SaveManagerSafe::GetValue<int>("count", 0), 7);
	EXPECT_EQ(SaveManagerSafe::GetValue<std::int64_t>("big", 0), std::int64_t(1) << 40);
	EXPECT_EQ(SaveManagerSafe::GetValue<float>("ratio", 0), 0.05f);
	const auto back = SaveManagerSafe::TryGetValue<Engine::LocalDateTime>("offered_at");
	ASSERT_TRUE(back);
	EXPECT_EQ(back->ticks, when.ticks);
	EXPECT_EQ(back->offsetMinutes, 60);
	// The keys themselves never reach the file; the values keep their written forms.
	const std::string text = ReadText(File());
	EXPECT_EQ(text.find("music"), std::string::npos);
	EXPECT_NE(text.find("\"2026-12-23T09:15:02.1234567+01:00\""), std::string::npos);
	EXPECT_NE(text.find(": 0.05,"), std::string::npos);
}

TEST_F(SaveManagerTest, AHandEditedValueOrTagReadsAsTheFallbackAndStaysInTheFile)
{
	// One key gets a changed value under its old tag, the other a changed tag beside its old
	// value, so both ways of breaking the match are tried separately.
	SaveManagerSafe::Add("music", true);
	SaveManagerSafe::Add("sound", true);
	Restart();
	std::string text = ReadText(File());
	const std::string value = "\"1527893365\": true";
	ASSERT_NE(text.find(value), std::string::npos);
	text.replace(text.find(value), value.size(), "\"1527893365\": false");
	const std::string tagMember = "\"" + SaveManagerSafe::TagMember("sound") + "\": ";
	// The length of the stored tag is not known here, so everything from the colon to the next
	// comma or line break is replaced.
	const std::size_t tagAt = text.find(tagMember) + tagMember.size();
	text.replace(tagAt, text.find_first_of(",\n", tagAt) - tagAt, "12345");
	WriteText(File(), text);
	Restart();
	// Asking with both fallbacks shows that no stored value is used, since a stored one would give
	// the same answer twice.
	EXPECT_TRUE(SaveManagerSafe::GetValue<bool>("music", true));
	EXPECT_FALSE(SaveManagerSafe::GetValue<bool>("music", false));
	EXPECT_FALSE(SaveManagerSafe::GetValue<bool>("sound", false));
	// Unlike a missing key, a mismatch writes no placeholder, so the edited text is still there
	// byte for byte.
	EXPECT_EQ(ReadText(File()), text);
	// Writing the key again makes it count.
	SaveManagerSafe::Add("music", false);
	EXPECT_FALSE(SaveManagerSafe::GetValue<bool>("music", true));
}

TEST_F(SaveManagerTest, ReplaceKeepsTheMemberInPlaceAndNewKeysAppend)
{
	SaveManager::Add("Language", "Russian");
	SaveManager::Add("b", 1);
	SaveManager::Add("c", true);
	// An existing key is replaced where it stands, so Language remains ahead of b and c although
	// it is written after them.
	SaveManager::Add("Language", "French");
	SaveManager::Add("d", 2.5);
	EXPECT_EQ(ReadText(File()), "{\n  \"Language\": \"French\",\n  \"b\": 1,\n  \"c\": true,\n  \"d\": 2.5\n}");
	Restart();
	// Here the order comes back from disk. A replacement may change the type, from number to text,
	// without moving the member.
	SaveManager::Add("b", "two");
	EXPECT_EQ(ReadText(File()), "{\n  \"Language\": \"French\",\n  \"b\": \"two\",\n  \"c\": true,\n  \"d\": 2.5\n}");
	SaveManager::Remove("b");
	SaveManager::Remove("missing");
	SaveManager::Remove("Language");
	SaveManager::Remove("c");
	SaveManager::Remove("d");
	EXPECT_EQ(ReadText(File()), "{}");
}

TEST_F(SaveManagerTest, MissingPlainKeysAreAddedWithTheirDefaults)
{
	// The first read stores its default, so the second finds 5 and ignores its own default of 7.
	EXPECT_EQ(SaveManager::GetValue<int>("x", 5), 5);
	EXPECT_EQ(SaveManager::GetValue<int>("x", 7), 5);
	EXPECT_FALSE(SaveManager::GetValue<bool>("flag"));
	EXPECT_EQ(SaveManager::GetValue<std::string>("text"), "");
	EXPECT_EQ(SaveManager::GetValue<bool>("truth", true), true);
	EXPECT_EQ(SaveManager::GetValue<float>("half", 0.5f), 0.5f);
	EXPECT_EQ(SaveManager::GetValue<int>("zero"), 0);
	// A default given by the caller is stored as text: 5 as "5", true as "True", 0.5 as "0.5".
	// Without one, bool stores a JSON false and int the text "0". Reads must therefore convert
	// text back, which the checks after Restart rely on.
	EXPECT_EQ(ReadText(File()), "{\n  \"x\": \"5\",\n  \"flag\": false,\n  \"text\": \"\",\n  \"truth\": \"True\",\n  \"half\": \"0.5\",\n  \"zero\": \"0\"\n}");
	Restart();
	EXPECT_EQ(SaveManager::GetValue<int>("x", 7), 5);
	EXPECT_TRUE(SaveManager::GetValue<bool>("truth", false));
	EXPECT_EQ(SaveManager::GetValue<float>("half", 2.0f), 0.5f);
}

TEST_F(SaveManagerTest, AValueOfTheWrongKindGivesTheDefaultOrFallbackWithAWarning)
{
	SaveManager::Add("count", "many");
	EXPECT_EQ(SaveManager::GetValue<int>("count", 9), 9);
	EXPECT_FALSE(SaveManager::GetBoolValue("count"));
	SaveManagerSafe::Add("name", std::string("Ann"));
	// The tag matches here, so the fallback comes from the failed conversion of "Ann" and not from
	// the tag check.
	EXPECT_EQ(SaveManagerSafe::GetValue<int>("name", 3), 3);
	// One warning for each mismatched read above: count as int, count as bool, name as int.
	EXPECT_EQ(Log().Count("cannot be read as", Engine::Log::Level::Warning), 3);
	// The stored values are left as they are.
	EXPECT_EQ(SaveManager::GetStringValue("count"), "many");
	EXPECT_EQ(SaveManagerSafe::GetValue<std::string>("name", ""), "Ann");
}

TEST_F(SaveManagerTest, SafeRemoveNeedsBothMembers)
{
	SaveManagerSafe::Add("music", true);
	// Takes away the tag and leaves the value. The Remove that follows finds half a pair and does
	// nothing, and HasKey still answers true because the value member is there.
	SaveManager::Remove(SaveManagerSafe::TagMember("music"));
	SaveManagerSafe::Remove("music");
	EXPECT_TRUE(SaveManagerSafe::HasKey("music"));
	// Adding again restores the missing tag, after which Remove takes out both members.
	SaveManagerSafe::Add("music", true);
	SaveManagerSafe::Remove("music");
	EXPECT_FALSE(SaveManagerSafe::HasKey("music"));
	EXPECT_EQ(ReadText(File()), "{}");
}

TEST_P(SaveManagerTest, IsMovedAsideAndTheGameStartsFromAnEmptyDocument)
{
	// The fixture has already made a world, which has to end before the damaged file is put in
	// place.
	world.reset();
	WriteText(File(), GetParam());
	world = GameTest::MakeWorld(Dir());
	// This first store call loads the file, rejects it and moves it aside, so it must run before
	// the checks below.
	EXPECT_FALSE(SaveManager::HasKey("a"));
	EXPECT_EQ(Log().Count("settings file", Engine::Log::Level::Error), 1);
	// The suffix is the time of the fixed clock, 2026-12-23 09:15:02, which makes the name known
	// in advance.
	const auto aside = Dir() / "SettingsData.json.unreadable-20261223-091502";
	ASSERT_TRUE(std::filesystem::exists(aside));
	EXPECT_EQ(ReadText(aside), GetParam());
	// So that a frontend can tell the player.
	EXPECT_EQ(SaveManager::KeptAside().value_or(""), aside.string());
	// The new document goes under the normal name, and the file set aside must keep its bytes.
	SaveManager::Add("a", 1);
	EXPECT_EQ(ReadText(File()), "{\n  \"a\": 1\n}");
	EXPECT_EQ(ReadText(aside), GetParam());
}

std::string DeeplyNested(int depth)
{
	// A depth of 2 gives {"d":[[]]}. The object is a level of its own, so 63 makes 64 levels,
	// which load, and 65 makes 66, which are rejected.
	return "{\"d\":" + std::string(static_cast<std::size_t>(depth), '[') + std::string(static_cast<std::size_t>(depth), ']') + "}";
}

// Besides broken text: nesting that would overflow the stack, and bytes hidden after a NUL.
INSTANTIATE_TEST_SUITE_P(Contents, SaveManagerTest,
	::testing::Values("{\"a\": 1,", "[1, 2]", "\"text\"", "", "\xFF\xFE{}", DeeplyNested(50000), DeeplyNested(65), std::string("{\"a\": 1}\0{\"b\": 2}", 17),
		std::string("{\"a\": \"x\0y\"}", 13)));

TEST_F(SaveManagerTest, NestingUpToTheBoundLoads)
{
	world.reset();
	WriteText(File(), DeeplyNested(63));
	world = GameTest::MakeWorld(Dir());
	EXPECT_TRUE(SaveManager::HasKey("d"));
	EXPECT_EQ(Log().Count("", Engine::Log::Level::Error), 0);
}

TEST_F(SaveManagerTest, MembersMoveWhenTheMemberListGrows)
{
	// A thousand characters do not fit in a string's built-in buffer, so the bytes live on the
	// heap and their address tells a move from a copy.
	SaveManager::Add("long", std::string(1000, 'x'));
	// Keeps the address of the bytes and not the result of Find, which refers to a member that
	// moves when the list grows.
	const char *bytes = SaveManager::Find("long")->get_ref<const std::string &>().data();
	for (int i = 0; i < 40; ++i)
		SaveManager::Add("k" + std::to_string(i), i);
	// A moved string hands over its buffer and the address stays the same; a copy would have a new
	// one.
	EXPECT_EQ(SaveManager::Find("long")->get_ref<const std::string &>().data(), bytes);
	Restart();
	EXPECT_EQ(SaveManager::GetStringValue("long"), std::string(1000, 'x'));
	EXPECT_EQ(SaveManager::GetValue<int>("k39", 0), 39);
}

// A settings file that is there but cannot be read is left as it is, and nothing is written over it.
void ExpectUnusableAndUntouched(const std::filesystem::path &dir)
{
	// The caller must have ended its own world first. This one ends with the function, so the
	// caller may make another afterwards.
	auto world = GameTest::MakeWorld(dir);
	// As the first store call of this world it also brings on the load, which logs the single
	// error counted below.
	const auto reason = SaveManager::Unusable();
	ASSERT_TRUE(reason.has_value());
	EXPECT_NE(reason->find("exists but cannot be read"), std::string::npos) << *reason;
	EXPECT_EQ(world->GetLog().Count("cannot be read", Engine::Log::Level::Error), 1);
	SaveManager::Add("coins", 1);
	SaveManagerSafe::Add("music", false);
	// Another name in the folder would be a temporary file or a copy set aside, and either would
	// mean that the store had acted on the folder.
	for (const auto &entry : std::filesystem::directory_iterator(dir))
		EXPECT_EQ(entry.path().filename(), "SettingsData.json") << "written: " << entry.path();
}

TEST_F(SaveManagerTest, AFolderInPlaceOfTheFileIsNotDamageAndIsLeftAlone)
{
	world.reset();
	// Given the full path of the file, this makes a folder named SettingsData.json together with
	// its parent.
	std::filesystem::create_directories(File());
	ExpectUnusableAndUntouched(Dir());
	EXPECT_TRUE(std::filesystem::is_directory(File()));
}

TEST_F(SaveManagerTest, AFileWithoutReadPermissionIsNotDamageAndIsLeftAlone)
{
	world.reset();
	WriteText(File(), "{\"coins\": 500}");
	std::filesystem::permissions(File(), std::filesystem::perms::none);
	// Root reads every file: the check runs in a child that gives up its rights first.
	GTEST_FLAG_SET(death_test_style, "fast");
	// The group is given up before the user, because after setuid the process would lack the right
	// to change it. The exit code brings the result to the parent: 3 when the rights could not be
	// dropped, 1 when a check failed, 0 when they passed. std::_Exit skips destructors, so the
	// child does not tear down its copy of the fixture.
	EXPECT_EXIT(
		{
			if (::geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0))
				std::_Exit(3);
			ExpectUnusableAndUntouched(Dir());
			std::_Exit(::testing::Test::HasFailure() ? 1 : 0);
		},
		::testing::ExitedWithCode(0), "");
	// The parent may not be root, so it needs the permissions back before it can read the file.
	std::filesystem::permissions(File(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
	EXPECT_EQ(ReadText(File()), "{\"coins\": 500}");
	world = GameTest::MakeWorld(Dir());
	// The unusable state belongs to one run: once the file can be read, a new world loads it as
	// usual.
	EXPECT_FALSE(SaveManager::Unusable());
	EXPECT_EQ(SaveManager::GetValue<int>("coins", 0), 500);
}

// What can stand in place of the settings file without being one: it is not read (a FIFO would hold
// the start for ever, a device feed it without end), not followed, and nothing is written over it.
TEST_F(SaveManagerTest, ALinkFifoOrDeviceInPlaceOfTheFileIsNotReadAndLeftAlone)
{
	world.reset();
	const std::filesystem::path elsewhere = folder.path / "elsewhere.json";
	WriteText(elsewhere, "{\"coins\": 500}");
	// Holds a label for the trace, a call that puts something at the settings path, and the words
	// expected in the reason. The call is a std::function because some of the lambdas capture.
	const struct {
		const char *what;
		std::function<void(const std::filesystem::path &)> make;
		const char *reason;
	} cases[] = {
		{"FIFO", [](const std::filesystem::path &file) { ASSERT_EQ(::mkfifo(file.c_str(), 0644), 0); }, "a FIFO"},
		{"link to a device", [](const std::filesystem::path &file) { std::filesystem::create_symlink("/dev/zero", file); }, "a symbolic link"},
		{"link to a file", [&](const std::filesystem::path &file) { std::filesystem::create_symlink(elsewhere, file); }, "a symbolic link"},
		{"dangling link", [&](const std::filesystem::path &file) { std::filesystem::create_symlink(folder.path / "none", file); }, "a symbolic link"},
	};
	for (const auto &c : cases) {
		SCOPED_TRACE(c.what);
		// Clears what the case before left. remove_all deletes a link and not its target, so
		// elsewhere.json survives.
		std::filesystem::remove_all(Dir());
		std::filesystem::create_directories(Dir());
		c.make(File());
		ExpectUnusableAndUntouched(Dir());
		// The helper's world has ended by now, so a second run can be asked for the whole reason,
		// with the path and the kind of file.
		auto again = GameTest::MakeWorld(Dir());
		EXPECT_NE(SaveManager::Unusable().value_or("").find(File().string() + " exists but cannot be read (it is " + c.reason), std::string::npos)
			<< SaveManager::Unusable().value_or("");
		// is_symlink looks at the link itself, while is_fifo would follow it, so the links are
		// recognised by the first and the FIFO by the second.
		EXPECT_TRUE(std::filesystem::is_symlink(File()) || std::filesystem::is_fifo(File()));
	}
	EXPECT_EQ(ReadText(elsewhere), "{\"coins\": 500}");
	// A write through the dangling link would have created its target.
	EXPECT_FALSE(std::filesystem::exists(folder.path / "none"));
}

// A file larger than any player's is moved aside unread, the sparse giant of a full disk included.
TEST_F(SaveManagerTest, AFileAboveTheSizeBoundIsMovedAsideUnread)
{
	// The first size is one byte over the bound, the second 8 GiB.
	for (const std::uintmax_t size : {std::uintmax_t{SaveManager::MaxFileBytes} + 1, std::uintmax_t{8} << 30}) {
		SCOPED_TRACE(size);
		world.reset();
		std::filesystem::remove_all(Dir());
		// This is unfinished JSON, which the parser would reject too. The message about the size
		// is what shows that the bound decided.
		WriteText(File(), "{\"coins\": 500, \"pad\": \"");
		// Lengthens the file with zero bytes, which take up hardly any disk space where the file
		// system supports sparse files.
		std::filesystem::resize_file(File(), size);
		world = GameTest::MakeWorld(Dir());
		// The file is set aside, which frees the path, so the store counts as usable, unlike with
		// a folder or link in the way.
		EXPECT_FALSE(SaveManager::Unusable());
		EXPECT_FALSE(SaveManager::HasKey("coins"));
		EXPECT_EQ(Log().Count("The settings file is larger than 4 MB", Engine::Log::Level::Error), 1);
		const auto aside = Dir() / "SettingsData.json.unreadable-20261223-091502";
		ASSERT_TRUE(std::filesystem::exists(aside));
		EXPECT_EQ(std::filesystem::file_size(aside), size);
	}
}

// Up to the bound, a file of many members reads whole (the package's own reader would take a time that
// grows with the square of their number), and a repeated name keeps its first place and last value.
TEST_F(SaveManagerTest, AFileOfManyMembersUpToTheBoundReads)
{
	world.reset();
	std::string text = "{\"first\": 1";
	// Stops 64 bytes short of the bound, which leaves room for the member that crosses the mark
	// and the 12 bytes added after the loop.
	for (int i = 0; text.size() < SaveManager::MaxFileBytes - 64; ++i)
		text += ",\"k" + std::to_string(i) + "\":" + std::to_string(i);
	text += ",\"first\": 2}";
	WriteText(File(), text);
	world = GameTest::MakeWorld(Dir());
	EXPECT_EQ(Log().Count("", Engine::Log::Level::Error), 0);
	EXPECT_EQ(SaveManager::GetValue<int>("first", 0), 2);
	// The second "first" stands at the very end of the text, yet its value 2 lands in the member
	// that the opening one created.
	EXPECT_EQ(SaveManager::State().jObject.begin().key(), "first");
	EXPECT_EQ(SaveManager::GetValue<int>("k1000", 0), 1000);
}

TEST_F(SaveManagerTest, ASecondUnreadableFileInTheSameSecondGetsItsOwnName)
{
	world.reset();
	WriteText(File(), "first");
	world = GameTest::MakeWorld(Dir());
	// Called for its side effect: it loads the file and so moves it aside.
	SaveManager::HasKey("a");
	world.reset();
	WriteText(File(), "second");
	world = GameTest::MakeWorld(Dir());
	SaveManager::HasKey("a");
	EXPECT_EQ(ReadText(Dir() / "SettingsData.json.unreadable-20261223-091502"), "first");
	// The fixed clock gives both files the same time stamp, so the second takes the suffix -2 and
	// the first is not overwritten.
	EXPECT_EQ(ReadText(Dir() / "SettingsData.json.unreadable-20261223-091502-2"), "second");
}

TEST_F(SaveManagerTest, AByteOrderMarkFromAnEditorIsAccepted)
{
	world.reset();
	// The mark is the three bytes EF BB BF. The bytes FF FE before an object, among the damaged
	// contents above, are rejected instead.
	WriteText(File(), "\xEF\xBB\xBF{\"Language\": \"German\"}");
	world = GameTest::MakeWorld(Dir());
	EXPECT_EQ(SaveManager::GetStringValue("Language"), "German");
	EXPECT_EQ(Log().Count("", Engine::Log::Level::Error), 0);
}

TEST_F(SaveManagerTest, AProcessKilledBetweenWriteAndRenameLeavesTheOldFileReadable)
{
	// The child must see this test's folder: fork without running the test again.
	GTEST_FLAG_SET(death_test_style, "fast");
	SaveManager::Add("coins", 100);
	const std::string before = ReadText(File());
	// The last argument of Write runs when the temporary file exists but is not yet renamed, so
	// the kill lands in that gap.
	EXPECT_EXIT(
		{
			std::string error;
			Game::SafeFile::Write(File(), "{\n  \"coins\": 200\n}", error, [] { std::raise(SIGKILL); });
		},
		::testing::KilledBySignal(SIGKILL), "");
	EXPECT_EQ(ReadText(File()), before);
	// The half-finished temporary file of the dead process does not disturb the next run, which removes it.
	EXPECT_EQ(Temporaries().size(), 1u);
	Restart();
	// This read brings on the load, which also clears the leftover before the next check looks for
	// it.
	EXPECT_EQ(SaveManager::GetValue<int>("coins", 0), 100);
	EXPECT_TRUE(Temporaries().empty());
	SaveManager::Add("coins", 300);
	Restart();
	EXPECT_EQ(SaveManager::GetValue<int>("coins", 0), 300);
	EXPECT_TRUE(Temporaries().empty());
}

TEST_F(SaveManagerTest, EveryWriteHasATemporaryFileOfItsOwn)
{
	// A write stopped before its rename, as another process would be, keeps its temporary file; the
	// writes after it use other names, and its file is still whole when it goes on.
	std::vector<std::filesystem::path> seen;
	std::string error;
	// The data folder does not exist before the first write, which creates it; the hook can list
	// it because the temporary file is already there.
	for (int i = 0; i < 2; ++i)
		ASSERT_TRUE(Game::SafeFile::Write(File(), "{}", error, [&] {
			// A known path is skipped, so two writes that shared a name would leave a single entry
			// and fail the size check below.
			for (const auto &temporary : Temporaries())
				if (std::find(seen.begin(), seen.end(), temporary) == seen.end())
					seen.push_back(temporary);
		}));
	ASSERT_EQ(seen.size(), 2u);
	EXPECT_NE(seen[0], seen[1]);
	// The name carries the id of the writing process, and a load keeps such a file while that
	// process runs.
	const std::string prefix = File().string() + ".tmp-" + std::to_string(::getpid()) + "-";
	EXPECT_EQ(seen[0].string().compare(0, prefix.size(), prefix), 0) << seen[0];
	// A leftover of a process that still runs (this one) is not touched by a load.
	GameTest::WriteText(prefix + "999999", "in use");
	Restart();
	SaveManager::HasKey("a");
	EXPECT_EQ(Temporaries().size(), 1u);
}

TEST_F(SaveManagerTest, AFailedWriteIsLoggedAndKeepsTheOldFile)
{
	SaveManager::Add("coins", 100);
	// With no file descriptor left, the temporary file cannot be made.
	rlimit limit{};
	ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &limit), 0);
	// dup returns the lowest free descriptor, so the numbers below it are taken. With 0 to 4 open
	// it returns 5, and a limit of 5 then leaves none to hand out.
	const int next = ::dup(0);
	ASSERT_GE(next, 0);
	::close(next);
	rlimit tight = limit;
	// Lowers the soft limit alone. The hard limit stays as it was, which is what permits raising
	// the soft one again.
	tight.rlim_cur = static_cast<rlim_t>(next);
	ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &tight), 0);
	SaveManager::Add("coins", 200);
	::setrlimit(RLIMIT_NOFILE, &limit);
	// The limit has to be back by now, as reading the file below needs a descriptor too.
	EXPECT_EQ(Log().Count("Could not save the settings file", Engine::Log::Level::Error), 1);
	EXPECT_EQ(ReadText(File()), "{\n  \"coins\": 100\n}");
	// The value in memory has moved on to 200 while the file remains at 100.
	EXPECT_EQ(SaveManager::GetValue<int>("coins", 0), 200);
}

TEST_F(SaveManagerTest, WritesThatKeepFailingAreSaidOnceAndReportedUntilOneSucceeds)
{
	SaveManager::Add("coins", 100);
	EXPECT_FALSE(SaveManager::SaveFailure());
	// The data folder turns into a file under the running game.
	std::filesystem::remove_all(Dir());
	// With a plain file at the folder's path, no temporary file can be made below it.
	WriteText(Dir(), "not a folder");
	for (int coins : {200, 300, 400})
		SaveManager::Add("coins", coins);
	// Three failed writes in a row leave one message in the log, while SaveFailure goes on
	// reporting the state.
	EXPECT_EQ(Log().Count("Could not save the settings file", Engine::Log::Level::Error), 1);
	ASSERT_TRUE(SaveManager::SaveFailure());
	EXPECT_NE(SaveManager::SaveFailure()->find("Could not save"), std::string::npos);
	std::filesystem::remove(Dir());
	std::filesystem::create_directories(Dir());
	// The first write that succeeds clears the failure. It takes the document from memory, so the
	// deleted file is not needed.
	SaveManager::Add("coins", 500);
	EXPECT_FALSE(SaveManager::SaveFailure());
	EXPECT_EQ(ReadText(File()), "{\n  \"coins\": 500\n}");
}

}  // namespace
