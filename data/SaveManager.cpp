#include "data/SaveManager.h"

#include "data/BoundedJson.h"
#include "data/SafeFile.h"
#include "data/SettingsWriter.h"
#include "engine/Clock.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

enum class Reading { Read, Missing, Unusable, TooLarge };

// Reads the settings file into text: only a regular file standing in the folder itself (SafeFile::
// OpenRegular), of at most MaxFileBytes. Why it cannot be read goes to reason.
Reading ReadSettings(const std::filesystem::path &path, std::string &text, std::string &reason)
{
	std::error_code ec;
	if (std::filesystem::symlink_status(path, ec).type() == std::filesystem::file_type::not_found)
		return Reading::Missing;
	std::string problem;
	const int fd = SafeFile::OpenRegular(path, O_RDONLY, problem);
	if (fd < 0) {
		reason = "it " + problem;
		return Reading::Unusable;
	}
	const std::string tooLarge = "is larger than " + std::to_string(SaveManager::MaxFileBytes >> 20) + " MB, which no player's file comes near";
	struct stat info {};
	Reading outcome = Reading::Read;
	if (::fstat(fd, &info) == 0 && static_cast<std::uintmax_t>(info.st_size) > SaveManager::MaxFileBytes) {
		reason = tooLarge;
		outcome = Reading::TooLarge;
	}
	char buffer[16384];
	while (outcome == Reading::Read) {
		const ssize_t got = ::read(fd, buffer, sizeof buffer);
		if (got < 0 && errno == EINTR)
			continue;
		if (got < 0) {
			reason = std::strerror(errno);
			outcome = Reading::Unusable;
		} else if (got == 0) {
			break;
		} else if (text.size() + static_cast<std::size_t>(got) > SaveManager::MaxFileBytes) {
			// It grew while it was read.
			reason = tooLarge;
			outcome = Reading::TooLarge;
		} else {
			text.append(buffer, static_cast<std::size_t>(got));
		}
	}
	::close(fd);
	return outcome;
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

	// A file that is there but cannot be read (no permission, a folder in its place) is not damaged:
	// nothing is moved or written, and the frontend stops rather than start the player over.
	const auto refuse = [&](const std::string &reason) {
		data.unusable = "The settings file " + path.string() + " exists but cannot be read (" + reason + ")";
		world.GetLog().Error(data.unusable + "; nothing will be written to it");
		return Json::object();
	};
	std::string text;
	std::string problem;
	const Reading reading = ReadSettings(path, text, problem);
	if (reading == Reading::Unusable)
		return refuse(problem);
	SafeFile::RemoveLeftovers(path);
	if (reading == Reading::Missing) {
		std::string error;
		if (!SafeFile::Write(path, "{}", error)) {
			data.saveFailure = "Could not create the settings file: " + error;
			world.GetLog().Error(data.saveFailure);
		}
		return Json::object();
	}
	Json document;
	if (reading == Reading::Read) {
		// A byte-order mark left by a text editor is not part of the document.
		if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
			text.erase(0, 3);
		if (BoundedJson::Parse(text, document, problem)) {
			if (document.is_object())
				return document;
			problem = "is not a JSON object";
		}
	}

	// The player's old data stays on disk under another name; the game goes on with an empty document.
	const std::filesystem::path aside = MoveAside(path);
	if (aside.empty()) {
		world.GetLog().Error("The settings file " + path.string() + " " + problem + " and could not be moved aside; starting from an empty document");
	} else {
		data.keptAside = aside.string();
		world.GetLog().Error("The settings file " + problem + "; moved it to " + aside.string() + " and started from an empty document");
	}
	return Json::object();
}

void SaveManager::KeepInMemory()
{
	Data &data = Engine::World::Current().GetState<Data>();
	data = Data{};
	data.loaded = true;
	data.inMemory = true;
}

std::optional<std::string> SaveManager::Unusable()
{
	const Data &data = State();
	if (data.unusable.empty())
		return std::nullopt;
	return data.unusable;
}

void SaveManager::SaveJson()
{
	Data &data = State();
	if (!data.unusable.empty() || data.inMemory)
		return;
	const std::string text = SettingsWriter::Indented(data.jObject);
	std::string error;
	if (SafeFile::Write(data.jsonPath, text, error)) {
		data.saveFailure.clear();
		return;
	}
	// Said once while the writes keep failing; the run's end reports that progress was not saved.
	if (data.saveFailure.empty())
		GetLog().Error("Could not save the settings file: " + error);
	data.saveFailure = "Could not save the settings file: " + error;
}

std::optional<std::string> SaveManager::SaveFailure()
{
	const Data &data = State();
	if (!data.unusable.empty())
		return data.unusable;
	if (data.saveFailure.empty())
		return std::nullopt;
	return data.saveFailure;
}

std::optional<std::string> SaveManager::KeptAside()
{
	const Data &data = State();
	if (data.keptAside.empty())
		return std::nullopt;
	return data.keptAside;
}

void SaveManager::NoteKeptAside(const std::string &path)
{
	State().keptAside = path;
}

void SaveManager::AddJson(const std::string &key, Json value)
{
	auto &members = State().jObject.get_ref<Json::object_t &>();
	if (const auto it = members.find(key); it != members.end()) {
		it->second = std::move(value);
	} else {
		// The member list's own growth would copy every value, deeply; the members move instead.
		if (members.size() == members.capacity()) {
			Json::object_t grown;
			grown.reserve(members.size() * 2 + 1);
			for (auto &member : members)
				grown.emplace_back(member.first, std::move(member.second));
			members = std::move(grown);
		}
		members.emplace_back(key, std::move(value));
	}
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
