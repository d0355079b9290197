/*
 * Answers text lookups from per-language dictionaries kept in the world's state. The first State()
 * call settles the language through GetLocalization; the first lookup runs Init, which loads the
 * table and fills the dictionaries of all languages, so a later switch merely changes which one is
 * read. The Languages list ties each value to its code, name and dictionary.
 */
#include "services/LocalizationSystem.h"

#include "engine/World.h"
#include "services/GetLocalization.h"

namespace Game {

const LocalizationSystem::LanguageEntry *LocalizationSystem::EntryOf(Language value)
{
	for (const LanguageEntry &entry : Languages)
		if (entry.language == value)
			return &entry;
	return nullptr;
}

LocalizationSystem::Data &LocalizationSystem::State()
{
	Data &data = Engine::World::Current().GetState<Data>();
	if (!data.languageChosen) {
		// Set before GetLanguage runs, because its English fallback calls SetLanguage and so comes
		// back into State(); setting it afterwards would recurse without end.
		data.languageChosen = true;
		data.language = GetLocalization::GetLanguage();
	}
	return data;
}

void LocalizationSystem::Init()
{
	Data &data = State();
	data.csvLoader = std::make_shared<CSVLoader>();
	data.csvLoader->LoadCSV();
	UpdateDictionaries();
	// Set without checking what LoadCSV found, so a missing table is not loaded again on each
	// lookup.
	data.isInit = true;
}

void LocalizationSystem::UpdateDictionaries()
{
	Data &data = State();
	if (!data.csvLoader)
		return;
	// The member pointer in each entry picks the dictionary to fill, so a new language needs an
	// entry and a Data member but no change here.
	for (const LanguageEntry &entry : Languages)
		data.*entry.dictionary = data.csvLoader->GetDictionaryValues(entry.code);
}

const LocalizationSystem::Dictionary *LocalizationSystem::DictionaryOf(Language value)
{
	const LanguageEntry *entry = EntryOf(value);
	return entry ? &(State().*entry->dictionary) : nullptr;
}

std::optional<std::string> LocalizationSystem::GetLocalisedValue(const std::string &key)
{
	if (!State().isInit)
		Init();
	// A language value without an entry returns the key as its own text, unlike a missing key,
	// which returns nothing.
	const Dictionary *dictionary = DictionaryOf(State().language);
	if (!dictionary)
		return key;
	const auto it = dictionary->find(key);
	if (it == dictionary->end())
		return std::nullopt;
	return it->second;
}

std::string LocalizationSystem::Localize(const std::string &key)
{
	auto value = GetLocalisedValue(key);
	if (!value || value->empty())
		return key;
	return std::move(*value);
}

const char *LocalizationSystem::ColumnCode(Language value)
{
	const LanguageEntry *entry = EntryOf(value);
	return entry ? entry->code : "";
}

const char *LocalizationSystem::Name(Language value)
{
	const LanguageEntry *entry = EntryOf(value);
	return entry ? entry->name : "";
}

std::optional<LocalizationSystem::Language> LocalizationSystem::ParseName(std::string_view name)
{
	for (const LanguageEntry &entry : Languages)
		if (name == entry.name)
			return entry.language;
	return std::nullopt;
}

}  // namespace Game
