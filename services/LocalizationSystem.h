#pragma once

#include "services/CSVLoader.h"

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace Game {

// The texts of the game in seven languages, loaded from the localization table on the first
// lookup and answered by key in the current language.
class LocalizationSystem {
public:
	enum class Language { English = 0, Russian = 1, French = 2, German = 3, Japanese = 4, Korean = 5, Portuguese = 6 };
	using Dictionary = std::unordered_map<std::string, std::string>;

	// The localization state of the running world.
	struct Data {
		Language language = Language::English;
		Dictionary localisedEn;
		Dictionary localisedRu;
		Dictionary localisedFr;
		Dictionary localisedGer;
		Dictionary localisedJap;
		Dictionary localisedKor;
		Dictionary localisedPor;
		bool isInit = false;
		std::shared_ptr<CSVLoader> csvLoader;
		bool languageChosen = false;
	};

	// One language of the table: its column code, its name as stored under "Language", the key of its
	// button's caption in the settings window, and its dictionary in the state.
	struct LanguageEntry {
		Language language;
		const char *code;
		const char *name;
		const char *buttonKey;
		Dictionary Data::*dictionary;
	};
	// The seven languages in the enumeration's order: the one list every part of the game reads.
	static constexpr std::array<LanguageEntry, 7> Languages{{
		{Language::English, "en", "English", "lang_english", &Data::localisedEn},
		{Language::Russian, "ru", "Russian", "lang_russian", &Data::localisedRu},
		{Language::French, "fr", "French", "lang_french", &Data::localisedFr},
		{Language::German, "ger", "German", "lang_german", &Data::localisedGer},
		{Language::Japanese, "jap", "Japanese", "lang_japanese", &Data::localisedJap},
		{Language::Korean, "kor", "Korean", "lang_korean", &Data::localisedKor},
		{Language::Portuguese, "por", "Portuguese", "lang_portuguese", &Data::localisedPor},
	}};
	// The entry of a language, or null for a value outside the seven.
	static const LanguageEntry *EntryOf(Language value);

	// The state of the running world; its first use sets the language from the settings.
	static Data &State();
	// Loads the table and fills the seven dictionaries.
	static void Init();
	// Fills each dictionary from its column of the loaded table.
	static void UpdateDictionaries();
	// The text of key in the current language (loads the table on first use); nothing for a missing key.
	static std::optional<std::string> GetLocalisedValue(const std::string &key);
	// The text of key, or the key itself when it has none or an empty one.
	static std::string Localize(const std::string &key);

	// The current language.
	static Language CurrentLanguage() { return State().language; }
	// Sets the current language (the dictionaries stay loaded).
	static void SetLanguage(Language value) { State().language = value; }
	// The dictionary of a language, or null for a value outside the seven.
	static const Dictionary *DictionaryOf(Language value);
	// The column code of a language in the table ("en", "ru", ...).
	static const char *ColumnCode(Language value);
	// The language's name as stored under "Language" ("English", "Russian", ...).
	static const char *Name(Language value);
	// The language of a stored name, or nothing.
	static std::optional<Language> ParseName(std::string_view name);
};

}  // namespace Game
