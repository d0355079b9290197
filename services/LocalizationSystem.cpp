#include "services/LocalizationSystem.h"

#include "engine/World.h"
#include "services/GetLocalization.h"

namespace Game {

namespace {
constexpr const char *codes[] = {"en", "ru", "fr", "ger", "jap", "kor", "por"};
constexpr const char *names[] = {"English", "Russian", "French", "German", "Japanese", "Korean", "Portuguese"};
constexpr int languageCount = 7;

int IndexOf(LocalizationSystem::Language value)
{
	const int index = static_cast<int>(value);
	return index >= 0 && index < languageCount ? index : -1;
}
}  // namespace

LocalizationSystem::Data &LocalizationSystem::State()
{
	Data &data = Engine::World::Current().GetState<Data>();
	if (!data.languageChosen) {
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
	data.isInit = true;
}

void LocalizationSystem::UpdateDictionaries()
{
	Data &data = State();
	if (!data.csvLoader)
		return;
	Dictionary *dictionaries[] = {&data.localisedEn, &data.localisedRu, &data.localisedFr, &data.localisedGer, &data.localisedJap,
		&data.localisedKor, &data.localisedPor};
	for (int i = 0; i < languageCount; ++i)
		*dictionaries[i] = data.csvLoader->GetDictionaryValues(codes[i]);
}

const LocalizationSystem::Dictionary *LocalizationSystem::DictionaryOf(Language value)
{
	Data &data = State();
	switch (value) {
	case Language::English:
		return &data.localisedEn;
	case Language::Russian:
		return &data.localisedRu;
	case Language::French:
		return &data.localisedFr;
	case Language::German:
		return &data.localisedGer;
	case Language::Japanese:
		return &data.localisedJap;
	case Language::Korean:
		return &data.localisedKor;
	case Language::Portuguese:
		return &data.localisedPor;
	}
	return nullptr;
}

std::optional<std::string> LocalizationSystem::GetLocalisedValue(const std::string &key)
{
	if (!State().isInit)
		Init();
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
	const int index = IndexOf(value);
	return index < 0 ? "" : codes[index];
}

const char *LocalizationSystem::Name(Language value)
{
	const int index = IndexOf(value);
	return index < 0 ? "" : names[index];
}

std::optional<LocalizationSystem::Language> LocalizationSystem::ParseName(std::string_view name)
{
	for (int i = 0; i < languageCount; ++i)
		if (name == names[i])
			return static_cast<Language>(i);
	return std::nullopt;
}

}  // namespace Game
