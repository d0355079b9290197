/*
 * Drives the language buttons in a small localized world and checks three results together: the
 * current language, the stored setting and the texts shown by the scene loads. A choice is stored
 * at once, but the scene reloads in the next step, so a test has to step the world before it looks
 * at the title.
 */
#include "LocalizationWorld.h"

#include "data/SaveManager.h"
#include "engine/SceneManager.h"
#include "services/CSVLoader.h"
#include "services/GetLocalization.h"
#include "services/LocalizationSystem.h"
#include "services/LocalizedString.h"
#include "services/TextLocalizerUI.h"
#include "tests/data/StoreFixture.h"

#include <gtest/gtest.h>

using Game::CSVLoader;
using Game::GetLocalization;
using Game::LocalizationSystem;
using Language = LocalizationSystem::Language;

namespace {

// An empty result means the choice must leave the language, the setting and the scene as they
// were.
struct ChoiceCase {
	const char *name;
	Language from;
	std::function<void(GetLocalization &)> choose;
	std::optional<Language> result;
};

void PrintTo(const ChoiceCase &c, std::ostream *os)
{
	*os << c.name;
}

// The localization world; its table is which choice ends in which language.
class GetLocalizationTest : public LocalizationWorld, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_F(GetLocalizationTest, AChosenLanguageIsStoredAndTheSceneReloadsInIt)
{
	world->Step(1.0f / 60);
	EXPECT_EQ(Title(), "Hello");
	Buttons().ChooseLanguage(1);
	EXPECT_EQ(StoredLanguage(), "Russian");
	world->Step(1.0f / 60);
	EXPECT_EQ(shown, (std::vector<std::string>{"Hello", "Привет"}));
	EXPECT_EQ(Title(), "Привет");
	// The next run starts in the stored language.
	Restart();
	EXPECT_EQ(LocalizationSystem::CurrentLanguage(), Language::Russian);
	EXPECT_EQ(shown.back(), "Привет");
}

TEST_P(GetLocalizationTest, EndsInTheExpectedLanguage)
{
	// The starting language is set without being stored, so in the no-change case the key must
	// still be missing.
	LocalizationSystem::SetLanguage(GetParam().from);
	GetParam().choose(Buttons());
	world->Step(1.0f / 60);
	if (GetParam().result) {
		EXPECT_EQ(LocalizationSystem::CurrentLanguage(), *GetParam().result);
		EXPECT_EQ(StoredLanguage(), LocalizationSystem::Name(*GetParam().result));
		// One text comes from the first load and one from the reload; a choice without effect must
		// not reload.
		EXPECT_EQ(shown.size(), 2u);
	} else {
		EXPECT_EQ(LocalizationSystem::CurrentLanguage(), GetParam().from);
		EXPECT_FALSE(Game::SaveManager::HasKey("Language"));
		EXPECT_EQ(shown.size(), 1u);
	}
}

// Indexes run from 0, English, to 6, Portuguese. Switching from 6 wraps to 0; 7 is ignored, while
// -1 falls back to English.
INSTANTIATE_TEST_SUITE_P(Cases, GetLocalizationTest,
	::testing::Values(ChoiceCase{"SwitchWrapsToEnglish", Language::Portuguese, [](GetLocalization &g) { g.SwitchLanguage(); }, Language::English},
		ChoiceCase{"SwitchGoesToTheNext", Language::French, [](GetLocalization &g) { g.SwitchLanguage(); }, Language::German},
		ChoiceCase{"IndexAboveSixDoesNothing", Language::Korean, [](GetLocalization &g) { g.ChooseLanguage(7); }, std::nullopt},
		ChoiceCase{"NegativeIndexIsEnglish", Language::Korean, [](GetLocalization &g) { g.ChooseLanguage(-1); }, Language::English},
		ChoiceCase{"LastIndexIsPortuguese", Language::English, [](GetLocalization &g) { g.ChooseLanguage(6); }, Language::Portuguese},
		ChoiceCase{"DefaultIsEnglish", Language::Japanese, [](GetLocalization &g) { g.ChooseDefaultLanguage(); }, Language::English}),
	[](const auto &info) { return std::string(info.param.name); });

}  // namespace
