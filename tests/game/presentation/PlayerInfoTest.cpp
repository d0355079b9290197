// Opponent identities: the shipped names and flags, the random draw, the flag of a tag and the labels.
#include "tests/game/GameWorld.h"

#include "engine/AnimationPlayer.h"
#include "engine/Object.h"
#include "engine/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/WorldLabel.h"
#include "game/GameContent.h"
#include "game/presentation/PlayerInfo.h"
#include "tests/support/TestWorld.h"

#include <cctype>
#include <fstream>
#include <map>
#include <set>

namespace {

using Game::PlayerInfo;
using GameTest::GameWorld;
using PlayerInfoInMatch = GameWorld;
using GameTest::TempFolder;

TEST_F(PlayerInfoInMatch, IdentityShippedListsHaveAFlagForEveryTagAndVariedNames)
{
	PlayerInfo::LoadMockPlayerInfo();
	const PlayerInfo::Shared &shared = PlayerInfo::State();
	ASSERT_TRUE(shared.tags && shared.genericNames);
	EXPECT_GE(shared.tags->size(), 30u);
	EXPECT_GE(shared.genericNames->size(), 150u);
	EXPECT_EQ(std::set<std::string>(shared.genericNames->begin(), shared.genericNames->end()).size(), shared.genericNames->size());
	// Bots pose as players, never as a product: no name reads as a brand of sweets, drinks or cartoons.
	for (const std::string &name : *shared.genericNames) {
		std::string lower;
		for (char c : name)
			lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
		for (const std::string brand : {"twix", "sunny_d", "mightymouse", "rolo", "gravy_train", "snapdragon"}) {
			// The brand as the name's first word: followed by nothing, a digit or a separator.
			const bool word = lower.rfind(brand, 0) == 0 && (lower.size() == brand.size() || !std::isalpha(static_cast<unsigned char>(lower[brand.size()])));
			EXPECT_FALSE(word) << name;
		}
	}
	PlayerInfo::Init();
	EXPECT_TRUE(PlayerInfo::State().countryFlags->count(PlayerInfo::defaultFlag));
	for (const std::string &tag : *shared.tags)
		EXPECT_TRUE(PlayerInfo::State().countryFlags->count(tag)) << tag;
	EXPECT_EQ(world.GetLog().Count("", Engine::Log::Level::Error), 0);
}

// A world whose assets hold only the given lists and flags, beside the game's content records.
class PlayerInfoTest : public ::testing::Test {
protected:
	TempFolder data{"data"};
	TempFolder assets{"assets"};
	std::unique_ptr<Engine::World> world;

	void Make(const std::string &countries, const std::string &names, std::initializer_list<const char *> flags)
	{
		std::filesystem::create_directories(assets.path / "MockPlayerInfo");
		std::filesystem::create_directories(assets.path / "Sprites" / "CountryFlags");
		std::ofstream(assets.path / "MockPlayerInfo" / "countries.json") << countries;
		std::ofstream(assets.path / "MockPlayerInfo" / "generic_names.json") << names;
		for (const char *flag : flags)
			std::ofstream(assets.path / "Sprites" / "CountryFlags" / (std::string(flag) + ".json")) << R"({"color": "#808080"})";
		TestSupport::CopyAssets(assets.path, {});
		world = GameTest::GameWorld::Make(data.path, 3, assets.path);
	}
};

TEST_F(PlayerInfoTest, OneTagIsAlwaysDrawnAndTwoNamesComeEquallyOften)
{
	Make(R"(["FR"])", R"(["Ann", "Bo"])", {"FR", "Default_flag"});
	std::map<std::string, int> names;
	for (int i = 0; i < 2000; ++i) {
		const Game::PlayerData identity = PlayerInfo::CreateRandomPlayerData();
		EXPECT_EQ(identity.countryCountry, "FR");
		++names[identity.playerName];
	}
	ASSERT_EQ(names.size(), 2u);
	EXPECT_NEAR(names["Ann"], 1000, 100);
	EXPECT_NEAR(names["Bo"], 1000, 100);
}

TEST_F(PlayerInfoTest, ListsAreLoadedOnceAndKept)
{
	Make(R"(["FR"])", R"(["Ann"])", {"FR"});
	PlayerInfo::LoadMockPlayerInfo();
	std::ofstream(assets.path / "MockPlayerInfo" / "countries.json") << R"(["DE", "IT"])";
	PlayerInfo::LoadMockPlayerInfo();
	EXPECT_EQ(*PlayerInfo::State().tags, std::vector<std::string>{"FR"});
	// A new run (a new world) reads the files again.
	world.reset();
	world = GameTest::GameWorld::Make(data.path, 3, assets.path);
	PlayerInfo::LoadMockPlayerInfo();
	EXPECT_EQ(*PlayerInfo::State().tags, (std::vector<std::string>{"DE", "IT"}));
}

TEST_F(PlayerInfoTest, AListThatIsNotAnArrayOfStringsIsLoggedAndSkipped)
{
	Make(R"(["FR", 7, null])", R"({"name": "Ann"})", {"FR"});
	PlayerInfo::LoadMockPlayerInfo();
	EXPECT_EQ(*PlayerInfo::State().tags, std::vector<std::string>{"FR"});
	EXPECT_TRUE(PlayerInfo::State().genericNames->empty());
	EXPECT_EQ(world->GetLog().Count("2 entries that are not strings skipped", Engine::Log::Level::Error), 1);
	EXPECT_EQ(world->GetLog().Count("Not a JSON array of strings: MockPlayerInfo/generic_names", Engine::Log::Level::Error), 1);
	// Drawing from an empty list gives an empty name rather than reading past its end.
	EXPECT_EQ(PlayerInfo::CreateRandomPlayerData().playerName, "");
}

TEST_F(PlayerInfoTest, AnUnknownTagShowsTheDefaultFlagAndLogsOneLinePerLabel)
{
	Make(R"(["FR"])", R"(["Ann"])", {"FR", "Default_flag"});
	Engine::Object &anchor = world->CreateObject("Anchor");
	anchor.GetTransform().SetPosition({1, 2, 0});
	PlayerInfo *known = PlayerInfo::CreatePlayerInfo(anchor.GetTransform(), "Ann", "FR", false);
	PlayerInfo *first = PlayerInfo::CreatePlayerInfo(anchor.GetTransform(), "Bo", "XX", false);
	PlayerInfo *second = PlayerInfo::CreatePlayerInfo(anchor.GetTransform(), "Cy", "XX", false);
	ASSERT_TRUE(known && first && second);
	EXPECT_EQ(known->spriteRenderer->sprite, "FR");
	EXPECT_EQ(first->spriteRenderer->sprite, PlayerInfo::defaultFlag);
	EXPECT_EQ(second->ShownFlag(), PlayerInfo::defaultFlag);
	EXPECT_EQ(first->popupText->text, "Bo");
	EXPECT_EQ(world->GetLog().Count("No flag for XX", Engine::Log::Level::Error), 2);
	EXPECT_EQ(PlayerInfo::GetFlag("XX").name, PlayerInfo::defaultFlag);
	// The label stands where it was made, not under its anchor.
	EXPECT_EQ(known->GetTransform().Position(), (Engine::Vec3{1, 2, 0}));
	EXPECT_EQ(known->GetObject().Parent(), nullptr);
}

TEST_F(PlayerInfoTest, AWaitingLabelStandsAtFullSizeAfterASecondWithoutItsAnimation)
{
	Make(R"(["FR"])", R"(["Ann"])", {"FR"});
	Engine::Object &anchor = world->CreateObject("Anchor");
	PlayerInfo *label = PlayerInfo::CreatePlayerInfo(anchor.GetTransform(), "Ann", "", true);
	ASSERT_TRUE(label);
	const Engine::Handle<Engine::Object> object(label->GetObject());
	for (int frame = 0; frame < 50; ++frame)
		world->Step(1.0f / 60);
	EXPECT_TRUE(object->GetComponent<Engine::AnimationPlayer>());
	for (int frame = 0; frame < 20; ++frame)
		world->Step(1.0f / 60);
	EXPECT_FALSE(object->GetComponent<Engine::AnimationPlayer>());
	EXPECT_EQ(object->GetTransform().LocalScale(), (Engine::Vec3{1, 1, 1}));
	// Without a tag the template's flag stays.
	EXPECT_EQ(label->ShownFlag(), "");
}

}  // namespace

namespace {

// A match's name labels: small, beside each runner's head and moving with it, whole on the screen,
// the player's own in gold.
TEST_F(PlayerInfoInMatch, LabelsFollowTheirRunnersHeadsAndMarkThePlayer)
{
	LoadGame();
	Run(4);
	std::vector<const PlayerInfo *> labels;
	const Game::PlayerController *player = nullptr;
	for (const auto &object : world.Objects()) {
		if (object->IsDestroyed() || !object->ActiveInHierarchy())
			continue;
		if (const auto *label = object->GetComponent<PlayerInfo>())
			labels.push_back(label);
		if (const auto *runner = object->GetComponent<Game::PlayerController>(); runner && !runner->isEnemy)
			player = runner;
	}
	ASSERT_NE(player, nullptr);
	ASSERT_GE(labels.size(), 3u);
	const PlayerInfo *own = nullptr;
	int gold = 0;
	for (const PlayerInfo *label : labels)
		if (label->popupText && label->popupText->color.b < 0.5f) {
			++gold;
			own = label;
		}
	ASSERT_EQ(gold, 1) << "only the player's label is marked";
	const auto heightAboveFeet = [&] { return own->GetTransform().Position().y - player->GetTransform().Position().y; };
	EXPECT_NEAR(heightAboveFeet(), Game::GameContent::NameLabelHeight, 0.01f);
	EXPECT_EQ(own->ShownName(), Data().playerName);

	// The label moves with its runner, frame by frame, through the match.
	for (int frame = 0; frame < 180; ++frame) {
		Run(1.0 / 60);
		ASSERT_NEAR(heightAboveFeet(), Game::GameContent::NameLabelHeight, 0.01f) << frame;
	}

	// Every label stays whole across the screen's width.
	const Engine::Camera &camera = *Engine::Camera::Main(world);
	for (const PlayerInfo *label : labels) {
		const Engine::Vec3 p = camera.WorldToScreenPoint(label->GetTransform().Position());
		EXPECT_GT(p.x, 0.05f * static_cast<float>(world.GetScreen().Width())) << label->ShownName();
		EXPECT_LT(p.x, 0.95f * static_cast<float>(world.GetScreen().Width())) << label->ShownName();
	}
}

}  // namespace
