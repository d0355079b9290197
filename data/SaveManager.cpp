#include "data/SaveManager.h"

#include "data/SafeFile.h"
#include "data/SettingsWriter.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <cstdio>
#include <fstream>
#include <sstream>

namespace Game {

namespace {
using Json = SaveManager::Json;

Engine::Log &GetLog()
{
	return Engine::World::Current().GetLog();
}

// A file-name-safe stamp of the local time: "20261223-091502".
std::string Stamp()
{
	const std::string text = Engine::World::Current().GetClock().Now().ToRoundTripString();
	std::string stamp;
	for (std::size_t i = 0; i < 19 && i < text.size(); ++i) {
		if (text[i] == 'T')
			stamp += '-';
		else if (text[i] != '-' && text[i] != ':')
			stamp += text[i];
	}
	return stamp;
}

// Moves a file that cannot be read aside under a name that says so and when; the name, or empty.
std::filesystem::path MoveAside(const std::filesystem::path &path)
{
	std::filesystem::path aside = path;
	aside += ".unreadable-" + Stamp();
	std::error_code ec;
	for (int n = 2; std::filesystem::exists(aside, ec); ++n) {
		aside = path;
		aside += ".unreadable-" + Stamp() + "-" + std::to_string(n);
	}
	std::filesystem::rename(path, aside, ec);
	if (ec)
		return {};
	return aside;
}

std::optional<std::string> ReadWhole(const std::filesystem::path &path)
{
	std::ifstream in(path, std::ios::binary);
	if (!in)
		return std::nullopt;
	std::ostringstream text;
	text << in.rdbuf();
	if (in.bad())
		return std::nullopt;
	return text.str();
}
}  // namespace

SaveManager::Data &SaveManager::State()
{
	Data &data = Engine::World::Current().GetState<Data>();
	if (!data.loaded) {
		data.loaded = true;
		data.jObject = LoadJson();
	}
	return data;
}

Json SaveManager::LoadJson()
{
	Engine::World &world = Engine::World::Current();
	Data &data = world.GetState<Data>();
	const std::filesystem::path path = world.DataDir() / FileName;
	data.jsonPath = path.string();

	std::error_code ec;
	if (!std::filesystem::exists(path, ec)) {
		std::string error;
		if (!SafeFile::Write(path, "{}", error))
			world.GetLog().Error("Could not create the settings file: " + error);
		return Json::object();
	}
	auto text = ReadWhole(path);
	Json document = Json::value_t::discarded;
	if (text) {
		// A byte-order mark left by a text editor is not part of the document.
		if (text->compare(0, 3, "\xEF\xBB\xBF") == 0)
			text->erase(0, 3);
		document = Json::parse(*text, nullptr, false);
	}
	if (!document.is_discarded() && document.is_object())
		return document;

	// The player's old data stays on disk under another name; the game goes on with an empty document.
	const std::string problem = text ? "is not a JSON object" : "cannot be read";
	const std::filesystem::path aside = MoveAside(path);
	if (aside.empty())
		world.GetLog().Error("The settings file " + path.string() + " " + problem + " and could not be moved aside; starting from an empty document");
	else
		world.GetLog().Error("The settings file " + problem + "; moved it to " + aside.string() + " and started from an empty document");
	return Json::object();
}

void SaveManager::SaveJson()
{
	Data &data = State();
	const std::string text = SettingsWriter::Indented(data.jObject);
	std::string error;
	if (!SafeFile::Write(data.jsonPath, text, error))
		GetLog().Error("Could not save the settings file: " + error);
}

void SaveManager::AddJson(const std::string &key, Json value)
{
	// operator[] keeps an existing member in its place and appends a new one.
	State().jObject[key] = std::move(value);
	SaveJson();
}

bool SaveManager::HasKey(const std::string &key)
{
	return State().jObject.contains(key);
}

bool SaveManager::GetBoolValue(const std::string &key)
{
	if (const Json *value = Find(key))
		return ConvertLogged<bool>(key, *value).value_or(false);
	Add(key, false);
	return false;
}

std::string SaveManager::GetStringValue(const std::string &key)
{
	if (const Json *value = Find(key))
		return ConvertLogged<std::string>(key, *value).value_or(std::string());
	Add(key, std::string());
	return {};
}

void SaveManager::Remove(const std::string &key)
{
	State().jObject.erase(key);
	SaveJson();
}

const Json *SaveManager::Find(const std::string &key)
{
	const Json &document = State().jObject;
	const auto it = document.find(key);
	return it == document.end() ? nullptr : &*it;
}

void SaveManager::WarnUnconvertible(const std::string &key, const Json &value, const char *typeName)
{
	GetLog().Warning("Settings entry \"" + key + "\" cannot be read as a " + typeName + ": " + StoreValue::Describe(value));
}

}  // namespace Game
