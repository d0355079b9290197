/*
 * Stores each value in the plain store under a hash of its key, next to a second member that holds
 * a salted hash of the value. Reading fetches both members, hashes the value again and hands it
 * out only when the two agree. Text is hashed as UTF-16 units, and other kinds of value are
 * reduced to 32 bits. Saved names and tags depend on these exact results, so a change to the
 * hashing makes existing entries unreachable or mismatched.
 */
#include "data/SaveManagerSafe.h"

#include "engine/Clock.h"
#include "engine/ui/Utf8.h"

#include <cstring>

namespace Game {

namespace {
using Json = SaveManagerSafe::Json;

// XORs the upper 32 bits into the lower ones: 5 stays 5, 0x100000000 gives 1 and -1 gives 0.
std::int32_t FoldHalves(std::int64_t value)
{
	const auto bits = static_cast<std::uint64_t>(value);
	return static_cast<std::int32_t>(static_cast<std::uint32_t>(bits) ^ static_cast<std::uint32_t>(bits >> 32));
}

// The UTF-16 code units of a UTF-8 text; a malformed byte becomes U+FFFD.
std::u16string ToUtf16(std::string_view text)
{
	std::u16string units;
	units.reserve(text.size());
	for (std::size_t i = 0, length = 0; i < text.size(); i += length) {
		std::uint32_t cp = Engine::Utf8::Decode(text, i, length);
		// A code point beyond 16 bits becomes a surrogate pair: U+1F600 leaves 0xF600, which gives
		// 0xD83D and 0xDE00.
		if (cp >= 0x10000) {
			cp -= 0x10000;
			units.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
			units.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
		} else {
			units.push_back(static_cast<char16_t>(cp));
		}
	}
	return units;
}
}  // namespace

// Two running hashes take turns, a on even units and b on odd ones, in unsigned arithmetic so that
// overflow wraps. For "a", a becomes 177573 ^ 97 = 177604 while b stays 5381.
std::int32_t SaveManagerSafe::stringHash(std::string_view text)
{
	const std::u16string units = ToUtf16(text);
	std::uint32_t a = 5381;
	std::uint32_t b = 5381;
	for (std::size_t i = 0; i < units.size() && units[i] != 0; i += 2) {
		a = (a * 33) ^ units[i];
		if (i + 1 >= units.size() || units[i + 1] == 0)
			break;
		b = (b * 33) ^ units[i + 1];
	}
	return static_cast<std::int32_t>(a + b * 1566083941u);
}

std::int32_t SaveManagerSafe::valueHash(const Json &value)
{
	switch (value.type()) {
	case Json::value_t::boolean: return value.get<bool>() ? 1 : 0;
	case Json::value_t::number_integer: return FoldHalves(value.get<std::int64_t>());
	// The JSON parser yields non-negative integers as unsigned, so both integer kinds must hash
	// alike for a tag to match after a reload.
	case Json::value_t::number_unsigned: return FoldHalves(static_cast<std::int64_t>(value.get<std::uint64_t>()));
	case Json::value_t::number_float: {
		const double d = value.get<double>();
		std::int64_t bits;
		std::memcpy(&bits, &d, sizeof bits);
		return FoldHalves(bits);
	}
	case Json::value_t::string: {
		const auto &text = value.get_ref<const std::string &>();
		// A date and time is stored as its round-trip text and hashed by its ticks (the wall-clock
		// time as written), so it reads back with the same tag wherever the clock's zone is.
		if (const auto date = Engine::LocalDateTime::Parse(text))
			return FoldHalves(date->ticks & 0x3FFFFFFFFFFFFFFF);
		return stringHash(text);
	}
	case Json::value_t::null: return 0;
	// Arrays and objects hash by their compact text, so the order of members counts.
	default: return stringHash(value.dump(-1, ' ', false, Json::error_handler_t::replace));
	}
}

std::string SaveManagerSafe::ValueMember(const std::string &key)
{
	return std::to_string(stringHash(key));
}

std::string SaveManagerSafe::TagMember(const std::string &key)
{
	return std::to_string(stringHash("_" + key));
}

void SaveManagerSafe::AddJson(const std::string &key, const Json &value)
{
	SaveManager::AddJson(ValueMember(key), value);
	// For true the tag is 1 ^ 0x2C5B93A7 = 0x2C5B93A6.
	SaveManager::AddJson(TagMember(key), Json(static_cast<std::int32_t>(valueHash(value) ^ Salt)));
}

bool SaveManagerSafe::HasKey(const std::string &key)
{
	// A key that was only read counts too, since TryGetValue() leaves a placeholder value.
	return SaveManager::HasKey(ValueMember(key));
}

void SaveManagerSafe::Remove(const std::string &key)
{
	const std::string valueMember = ValueMember(key);
	const std::string tagMember = TagMember(key);
	if (!SaveManager::HasKey(valueMember) || !SaveManager::HasKey(tagMember))
		return;
	SaveManager::Remove(valueMember);
	SaveManager::Remove(tagMember);
}

std::optional<Json> SaveManagerSafe::CheckedValue(const std::string &valueMember, const std::string &tagMember)
{
	const Json *tag = SaveManager::Find(tagMember);
	// A missing tag and the placeholder text "0" both read as 0.
	const std::int32_t storedTag = tag ? SaveManager::ConvertLogged<int>(tagMember, *tag).value_or(0) : 0;
	const Json *value = SaveManager::Find(valueMember);
	const Json stored = value ? *value : Json();
	// A missing value hashes as null, to 0, so with no tag either the comparison is 0 against Salt
	// and fails.
	if (storedTag != (valueHash(stored) ^ Salt))
		return std::nullopt;
	return stored;
}

}  // namespace Game
