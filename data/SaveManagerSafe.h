#pragma once

#include "data/SaveManager.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Game {

// A key/value store on top of SaveManager that hides each key behind a string hash and keeps an
// integrity tag per entry, so that a value edited by hand reads back as the caller's fallback.
// Key k is stored as the member stringHash(k) with its tag, valueHash(value) XOR Salt, under
// stringHash("_" + k).
class SaveManagerSafe {
public:
	using Json = nlohmann::ordered_json;

	// Mixed into every integrity tag. Never change it: every stored tagged value would read as its fallback.
	static constexpr std::int32_t Salt = 0x2C5B93A7;

	// The hash of a text, over its UTF-16 code units, stopping at a NUL unit.
	static std::int32_t stringHash(std::string_view text);
	// The hash of a stored JSON value (a text in the round-trip date form hashes as that date).
	static std::int32_t valueHash(const Json &value);
	// The member name of a key's value: the decimal text of stringHash(key).
	static std::string ValueMember(const std::string &key);
	// The member name of a key's tag: the decimal text of stringHash("_" + key).
	static std::string TagMember(const std::string &key);

	// Stores the value and then its tag (the file is written after each).
	template <class T>
	static void Add(const std::string &key, const T &value)
	{
		AddJson(key, StoreValue::ToJson(value));
	}
	// Add with a JSON value.
	static void AddJson(const std::string &key, const Json &value);
	// The value of key converted to T, or wrongResult when it was never written, its tag does not match,
	// or it cannot be converted. A first read leaves placeholder members (tag "0" and the plain store's default).
	template <class T>
	static T GetValue(const std::string &key, T wrongResult)
	{
		return TryGetValue<T>(key).value_or(std::move(wrongResult));
	}
	// GetValue with nothing as the fallback.
	template <class T>
	static std::optional<T> TryGetValue(const std::string &key);
	// Whether the value member of key exists.
	static bool HasKey(const std::string &key);
	// Removes the value member, then the tag member, when both exist.
	static void Remove(const std::string &key);

private:
	// Whether the tag stored for key matches the value now stored under the value member.
	static std::optional<Json> CheckedValue(const std::string &valueMember, const std::string &tagMember);
};

template <class T>
std::optional<T> SaveManagerSafe::TryGetValue(const std::string &key)
{
	const std::string valueMember = ValueMember(key);
	const std::string tagMember = TagMember(key);
	// A first read leaves placeholders: the tag as the text "0", the value as the plain store makes it for T.
	if (!SaveManager::HasKey(tagMember))
		SaveManager::GetValue<int>(tagMember);
	if (!SaveManager::HasKey(valueMember))
		SaveManager::GetValue<T>(valueMember);
	const auto value = CheckedValue(valueMember, tagMember);
	if (!value)
		return std::nullopt;
	return SaveManager::ConvertLogged<T>(key, *value);
}

}  // namespace Game
