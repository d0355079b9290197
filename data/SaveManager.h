#pragma once

#include "data/StoreValue.h"

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

namespace Game {

// The key/value store over the settings file "SettingsData.json" in the persistent-data folder.
// The document is loaded on first use (once per world) and the whole file is rewritten, safely,
// after every change. Members keep the order in which their keys were first added.
class SaveManager {
public:
	using Json = nlohmann::ordered_json;

	// The store's state in the running world.
	struct Data {
		// The document in memory; every read and write goes to it.
		Json jObject = Json::object();
		// Full path of the file that SaveJson() writes.
		std::string jsonPath;
		// Why the settings file cannot be used although it exists (it cannot be read); empty when it can.
		std::string unusable;
		// Why the last write of the settings file failed; empty once a write succeeds.
		std::string saveFailure;
		// Where saved data that could not be read was kept this run; empty when all of it could be read.
		std::string keptAside;
		bool loaded = false;
		// A store that only lives in memory: no file is read or written.
		bool inMemory = false;
	};

	// The name of the settings file in the persistent-data folder.
	static constexpr const char *FileName = "SettingsData.json";
	// A settings file larger than this is not the game's (a player's is a few KB) and is not read.
	static constexpr std::size_t MaxFileBytes = std::size_t{4} << 20;

	// The state of the running world, with the document loaded.
	static Data &State();
	// Reads the settings file (made as "{}" when missing). A file that is not a JSON object (or holds a
	// NUL byte, nests too deep or is larger than MaxFileBytes) is moved aside under a name that says so
	// and when, and an empty document is returned. A file that exists but cannot be read, or is not a
	// regular file (a link, a FIFO, a device, a folder), is left alone: see Unusable().
	static Json LoadJson();
	// Makes the running world's store an empty document that lives in memory only: the settings file is
	// neither read nor written (for a world that only tries the content out).
	static void KeepInMemory();
	// Why the settings file exists but cannot be read (no permission, ...), or nothing. While there is
	// a reason, nothing is written to the file; a frontend stops instead of starting the player over.
	static std::optional<std::string> Unusable();
	// Writes the document, indented by two spaces, over the whole file. A failure is logged once until
	// a write succeeds again.
	static void SaveJson();
	// Why the player's progress is not on disk as it stands: the last write failed (or the file could
	// not be created), or the file cannot be used at all; nothing when the last write succeeded.
	static std::optional<std::string> SaveFailure();
	// Where saved data that could not be read (the settings file, or a record in it) was kept this run,
	// so that a frontend can tell the player; nothing when everything could be read.
	static std::optional<std::string> KeptAside();
	// Notes that unreadable saved data was kept in a file of its own.
	static void NoteKeptAside(const std::string &path);
	// Replaces the value of key in its place, or appends it; then writes the file.
	template <class T>
	static void Add(const std::string &key, const T &value)
	{
		AddJson(key, StoreValue::ToJson(value));
	}
	// Add with a JSON value.
	static void AddJson(const std::string &key, Json value);
	// Whether a member of exactly that name exists.
	static bool HasKey(const std::string &key);
	// The value read as a boolean; a missing key is added as false.
	static bool GetBoolValue(const std::string &key);
	// The value read as a string; a missing key is added as "".
	static std::string GetStringValue(const std::string &key);
	// bool and std::string as above; any other T as GetValue(key, T{}).
	template <class T>
	static T GetValue(const std::string &key);
	// The value converted to T; a missing key is added as the default's text and gives the default.
	// A value that cannot be converted gives the default (logged as a warning).
	template <class T>
	static T GetValue(const std::string &key, const T &defaultValue);
	// Removes the member of that name if there is one; then writes the file.
	static void Remove(const std::string &key);
	// The stored value of a key, or null when there is none (no member is made).
	static const Json *Find(const std::string &key);
	// The value converted to T, or nothing (logged) when it cannot be converted.
	template <class T>
	static std::optional<T> ConvertLogged(const std::string &key, const Json &value);

private:
	static void WarnUnconvertible(const std::string &key, const Json &value, const char *typeName);
};

template <class T>
std::optional<T> SaveManager::ConvertLogged(const std::string &key, const Json &value)
{
	auto converted = StoreValue::Convert<T>(value);
	if (!converted)
		WarnUnconvertible(key, value, StoreValue::TypeName<T>());
	return converted;
}

template <class T>
T SaveManager::GetValue(const std::string &key, const T &defaultValue)
{
	if (const Json *value = Find(key))
		return ConvertLogged<T>(key, *value).value_or(defaultValue);
	Add(key, StoreValue::Text(defaultValue));
	return defaultValue;
}

template <class T>
T SaveManager::GetValue(const std::string &key)
{
	if constexpr (std::is_same_v<T, bool>)
		return GetBoolValue(key);
	else if constexpr (std::is_same_v<T, std::string>)
		return GetStringValue(key);
	else
		return GetValue<T>(key, T{});
}

}  // namespace Game
