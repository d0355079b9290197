/*
 * Turns the progress record into one line of JSON text and back. Serialize appends the members by
 * hand in a fixed order; Parse runs the text through BoundedJson, then lets MemberReader check and
 * convert each member by its field's type. Both sides must agree on the member names, on null for
 * an absent optional, and on the quoted form of non-finite floats. DataController stores the text
 * under "SavedData" and tells a new player from an unreadable record by the error Parse leaves.
 */
#include "data/GameData.h"

#include "data/BoundedJson.h"
#include "data/StoreValue.h"
#include "engine/NumberText.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace Game {

namespace {
using Json = nlohmann::ordered_json;

void AppendFloat(std::string &out, float value)
{
	// Non-finite numbers have no JSON form; they are written as the strings that read back to them.
	if (std::isfinite(value))
		out += Engine::NumberText::ShortestFloat(value);
	else
		out += '"' + Engine::NumberText::ShortestFloat(value) + '"';
}

// Writes one inner array per character: flags {{true, false}, {}} become [[true,false],[]]. An
// absent list becomes null, which reads back as absent rather than as an empty list.
void AppendFlags(std::string &out, const std::optional<GameData::SkinFlags> &flags)
{
	if (!flags) {
		out += "null";
		return;
	}
	out += '[';
	for (std::size_t c = 0; c < flags->size(); ++c) {
		if (c > 0)
			out += ',';
		out += '[';
		const auto &inner = (*flags)[c];
		for (std::size_t j = 0; j < inner.size(); ++j) {
			if (j > 0)
				out += ',';
			out += inner[j] ? "true" : "false";
		}
		out += ']';
	}
	out += ']';
}

// Reads the members of the record one by one, remembering the first that does not fit.
class MemberReader {
public:
	// Keeps only a reference, so the document must outlive the reader.
	explicit MemberReader(const Json &object) : object(object) {}

	// A missing member leaves the field at its default and is no error; one of the wrong kind also
	// leaves the field alone but is recorded by Fail.
	template <class T>
	void Read(const char *name, T &field)
	{
		const Json *value = Find(name);
		if (!value)
			return;
		if (auto converted = Convert<T>(*value))
			field = *converted;
		else
			Fail(name);
	}

	void Read(const char *name, std::optional<std::string> &field)
	{
		const Json *value = Find(name);
		if (!value)
			return;
		if (value->is_null())
			field.reset();
		else if (value->is_string())
			field = value->get<std::string>();
		else
			Fail(name);
	}

	void Read(const char *name, std::optional<GameData::SkinFlags> &field)
	{
		const Json *value = Find(name);
		if (!value)
			return;
		if (value->is_null()) {
			field.reset();
			return;
		}
		if (!value->is_array())
			return Fail(name);
		GameData::SkinFlags flags;
		for (const Json &inner : *value) {
			auto &list = flags.emplace_back();
			// A null inner list still takes its place as an empty one, so the characters after it
			// keep their index.
			if (inner.is_null())
				continue;
			if (!inner.is_array())
				return Fail(name);
			for (const Json &flag : inner) {
				if (!flag.is_boolean())
					return Fail(name);
				list.push_back(flag.get<bool>());
			}
		}
		// Assigned only after the whole array has passed, so a bad flag halfway never leaves a
		// partial list in the field.
		field = std::move(flags);
	}

	const std::string &Error() const { return error; }

private:
	template <class T>
	static std::optional<T> Convert(const Json &value)
	{
		if constexpr (std::is_same_v<T, bool>) {
			return value.is_boolean() ? std::optional<bool>(value.get<bool>()) : std::nullopt;
		} else if constexpr (std::is_same_v<T, int>) {
			// Whole numbers only; a fraction in an integer member is not this record's.
			if (value.is_number_float() && std::trunc(value.get<double>()) != value.get<double>())
				return std::nullopt;
			// 3.5 has been refused above, while 3.0 gets this far; strings and booleans end as
			// nullopt.
			return value.is_number() ? StoreValue::Convert<int>(value) : std::nullopt;
		} else {
			if (value.is_number())
				return StoreValue::NarrowToFloat(value.get<double>());
			// Accepts just the three strings that stand for non-finite floats; a number in quotes,
			// such as "12", is refused.
			if (value.is_string()) {
				const auto &text = value.get_ref<const std::string &>();
				if (text == "NaN" || text == "Infinity" || text == "-Infinity")
					return StoreValue::Convert<float>(value);
			}
			return std::nullopt;
		}
	}

	const Json *Find(const char *name) const
	{
		const auto it = object.find(name);
		return it == object.end() ? nullptr : &*it;
	}

	void Fail(const char *name)
	{
		// Keeps the first failure only. The at() call finds its member because Fail is called
		// after Find has succeeded.
		if (error.empty())
			error = std::string("member \"") + name + "\" has a value of the wrong kind: " + StoreValue::Describe(object.at(name));
	}

	const Json &object;
	std::string error;
};

// True for empty text as well; the four characters are the whitespace JSON allows.
bool IsBlank(std::string_view text)
{
	for (char c : text)
		if (c != ' ' && c != '\t' && c != '\n' && c != '\r')
			return false;
	return true;
}
}  // namespace

std::string GameData::Serialize() const
{
	std::string out;
	out.reserve(512);
	// Opens the object before the first member and puts a comma before each later one, told apart
	// by whether out is still empty: {"currentSkin":3,"unlocks":5. Nothing may be appended to out
	// before the first call.
	const auto member = [&](const char *name) {
		out += out.empty() ? "{\"" : ",\"";
		out += name;
		out += "\":";
	};
	member("currentSkin");
	out += std::to_string(currentSkin);
	member("unlocks");
	out += std::to_string(unlocks);
	member("planetUnlocks");
	out += std::to_string(planetUnlocks);
	member("highScore");
	AppendFloat(out, highScore);
	member("totalScore");
	AppendFloat(out, totalScore);
	member("currentCoins");
	out += std::to_string(currentCoins);
	member("totalKills");
	out += std::to_string(totalKills);
	member("progression");
	AppendFloat(out, progression);
	member("startSpeed");
	AppendFloat(out, startSpeed);
	member("acceleration");
	AppendFloat(out, acceleration);
	member("projectileDelta");
	out += std::to_string(projectileDelta);
	member("playerPreferedFlag");
	// Dumping through the JSON package quotes and escapes the text; the replace handler
	// substitutes invalid UTF-8, where the default one would throw and stop the save.
	out += playerPreferedFlag ? Json(*playerPreferedFlag).dump(-1, ' ', false, Json::error_handler_t::replace) : "null";
	member("unlocksList");
	AppendFlags(out, unlocksList);
	member("haveFreeGift");
	out += haveFreeGift ? "true" : "false";
	member("haveFirstSkin");
	out += haveFirstSkin ? "true" : "false";
	member("selectedList");
	AppendFlags(out, selectedList);
	member("losingStreak");
	out += std::to_string(losingStreak);
	out += '}';
	return out;
}

// Has three outcomes: a record; nullopt with an empty error for blank text or a JSON null, meaning
// nothing was saved; nullopt with a reason for text that cannot be used. LoadProgress keeps the
// text aside only in the last case.
std::optional<GameData> GameData::Parse(std::string_view text, std::string *error)
{
	const auto fail = [&](std::string reason) -> std::optional<GameData> {
		if (error)
			*error = std::move(reason);
		return std::nullopt;
	};
	if (error)
		error->clear();
	// Tested before parsing, because the parser would report empty text as invalid JSON.
	if (IsBlank(text))
		return std::nullopt;
	Json json;
	std::string problem;
	if (!BoundedJson::Parse(text, json, problem))
		return fail("it " + problem);
	if (json.is_null())
		return std::nullopt;
	if (!json.is_object())
		return fail("it is not a JSON object");

	GameData data;
	MemberReader reader(json);
	reader.Read("currentSkin", data.currentSkin);
	reader.Read("unlocks", data.unlocks);
	reader.Read("planetUnlocks", data.planetUnlocks);
	reader.Read("highScore", data.highScore);
	reader.Read("totalScore", data.totalScore);
	reader.Read("currentCoins", data.currentCoins);
	reader.Read("totalKills", data.totalKills);
	reader.Read("progression", data.progression);
	reader.Read("startSpeed", data.startSpeed);
	reader.Read("acceleration", data.acceleration);
	reader.Read("projectileDelta", data.projectileDelta);
	reader.Read("playerPreferedFlag", data.playerPreferedFlag);
	reader.Read("unlocksList", data.unlocksList);
	reader.Read("haveFreeGift", data.haveFreeGift);
	reader.Read("haveFirstSkin", data.haveFirstSkin);
	reader.Read("selectedList", data.selectedList);
	reader.Read("losingStreak", data.losingStreak);
	// One member of the wrong kind refuses the whole record, so no half-read progress is returned.
	if (!reader.Error().empty())
		return fail(reader.Error());
	return data;
}

}  // namespace Game
