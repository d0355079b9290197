/*
 * Reads typed values out of a parsed JSON document and reports the exact field when one is wrong.
 * Load puts the document on the heap, and each node shares ownership of it while pointing at one
 * value inside, so a node stays usable after the node it came from is gone. Find, Items and
 * Members step down and extend the path. The typed readers check the kind before they convert, and
 * a mismatch ends in Fail, which logs and throws.
 */
#include "engine/content/ContentNode.h"

#include "engine/Log.h"
#include "engine/Resources.h"
#include "engine/content/ContentError.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

namespace Engine {

namespace {
const char *KindName(const nlohmann::ordered_json &value)
{
	return value.type_name();
}

// Whether a number fits a float (finite, within its range).
bool FitsFloat(double number)
{
	// The limit lies a little below the largest float, about 3.4e38, so the cast that follows
	// cannot overflow; 3.2e38 is already refused.
	return std::isfinite(number) && std::abs(number) <= 3.0e38;
}
}  // namespace

ContentNode ContentNode::Load(const Resources &resources, Log &log, const std::string &path)
{
	auto json = std::make_unique<nlohmann::ordered_json>();
	const auto text = resources.LoadText(path);
	const std::string file = "assets/" + path;
	if (!text) {
		log.Error(file + ": missing content record");
		throw ContentError(file + ": missing content record");
	}
	*json = nlohmann::ordered_json::parse(*text, nullptr, false);
	// Parsing runs with exceptions turned off, so bad text arrives as a discarded value and
	// becomes a ContentError here.
	if (json->is_discarded()) {
		log.Error(file + ": not valid JSON");
		throw ContentError(file + ": not valid JSON");
	}
	// Taken before the pointer moves into Source. The document itself does not move, so the
	// reference stays valid.
	const nlohmann::ordered_json &top = *json;
	return {std::make_shared<const Source>(Source{file, log, std::move(json)}), top, ""};
}

void ContentNode::Fail(const std::string &what) const
{
	const std::string message = source->file + ": " + (path.empty() ? std::string("top") : path) + ": " + what;
	source->log.Error(message);
	throw ContentError(message);
}

std::string ContentNode::MemberPath(const char *member) const
{
	// No leading dot at the top: "clips" stays "clips", while "tracks" under "clips[3]" gives
	// "clips[3].tracks".
	if (path.empty())
		return member;
	const std::size_t length = std::strlen(member);
	std::string out;
	out.reserve(path.size() + 1 + length);
	out.append(path).append(1, '.').append(member, length);
	return out;
}

std::string ContentNode::ItemPath(std::size_t index) const
{
	// Without printf: a browser's printf costs more than the rest of the path.
	char digits[24];
	// A 64-bit index has at most 20 digits, so the buffer cannot run out. No terminating zero is
	// written, hence the lengths taken from the end pointer.
	char *end = std::to_chars(digits, digits + sizeof digits, index).ptr;
	std::string out;
	out.reserve(path.size() + 2 + static_cast<std::size_t>(end - digits));
	out.append(path).append(1, '[').append(digits, static_cast<std::size_t>(end - digits)).append(1, ']');
	return out;
}

float ContentNode::ItemNumber(std::size_t index) const
{
	const nlohmann::ordered_json &item = (*value)[index];
	// A good number is read in place, without the cost of building a path string and a child node
	// for each element.
	if (item.is_number())
		if (const double number = item.get<double>(); FitsFloat(number))
			return static_cast<float>(number);
	// Not a number in range: the element's own read says what is wrong with it.
	return Child(item, ItemPath(index)).Number();
}

bool ContentNode::Has(const char *member) const
{
	// The kind check makes a value that is not an object answer false, where Find would fail.
	return value->is_object() && value->contains(member);
}

bool ContentNode::IsObject() const
{
	return value->is_object();
}

std::optional<ContentNode> ContentNode::Find(const char *member) const
{
	if (!value->is_object())
		Fail(std::string("expected an object, found ") + KindName(*value));
	const auto it = value->find(member);
	// A member set to null counts as present, so a typed read with a fallback fails on it instead
	// of using the fallback.
	if (it == value->end())
		return std::nullopt;
	return Child(*it, MemberPath(member));
}

ContentNode ContentNode::operator[](const char *member) const
{
	auto found = Find(member);
	// This temporary node pairs the missing member's path with the parent's value, so the message
	// names the member and not the object.
	if (!found)
		Child(*value, MemberPath(member)).Fail("missing");
	return *found;
}

std::vector<ContentNode> ContentNode::Items() const
{
	ExpectArray();
	std::vector<ContentNode> items;
	items.reserve(value->size());
	for (std::size_t i = 0; i < value->size(); ++i)
		items.push_back(Child((*value)[i], ItemPath(i)));
	return items;
}

std::vector<std::pair<std::string, ContentNode>> ContentNode::Members() const
{
	if (!value->is_object())
		Fail(std::string("expected an object, found ") + KindName(*value));
	std::vector<std::pair<std::string, ContentNode>> members;
	for (auto it = value->begin(); it != value->end(); ++it)
		members.emplace_back(it.key(), Child(it.value(), MemberPath(it.key().c_str())));
	return members;
}

std::optional<ContentNode> ContentNode::MemberNotAmong(std::initializer_list<const char *> names) const
{
	if (!value->is_object())
		Fail(std::string("expected an object, found ") + KindName(*value));
	// With no names given, the first member is returned; an empty object gives nothing.
	for (auto it = value->begin(); it != value->end(); ++it)
		if (std::none_of(names.begin(), names.end(), [&key = it.key()](const char *name) { return key == name; }))
			return Child(it.value(), MemberPath(it.key().c_str()));
	return std::nullopt;
}

std::string ContentNode::String() const
{
	if (!value->is_string())
		Fail(std::string("expected a string, found ") + KindName(*value));
	return value->get<std::string>();
}

float ContentNode::Number() const
{
	if (!value->is_number())
		Fail(std::string("expected a number, found ") + KindName(*value));
	// Kept as a double until the range is checked, since casting a value too large for a float is
	// undefined.
	const double number = value->get<double>();
	if (!FitsFloat(number))
		Fail("number out of range");
	return static_cast<float>(number);
}

int ContentNode::Int() const
{
	// The parser treats 3.0 as a floating-point number, so it is refused here although it is
	// whole.
	if (!value->is_number_integer())
		Fail(std::string("expected a whole number, found ") + KindName(*value));
	const auto number = value->get<long long>();
	// The limits are symmetric, so the lowest int, -2147483648, is refused too.
	if (number < -2147483647LL || number > 2147483647LL)
		Fail("number out of range");
	return static_cast<int>(number);
}

bool ContentNode::Bool() const
{
	if (!value->is_boolean())
		Fail(std::string("expected true or false, found ") + KindName(*value));
	return value->get<bool>();
}

void ContentNode::ExpectArray() const
{
	if (!value->is_array())
		Fail(std::string("expected an array, found ") + KindName(*value));
}

Vec2 ContentNode::Vector2() const
{
	ExpectArray();
	// Checked before any element is read, because ItemNumber does not check its index.
	if (value->size() != 2)
		Fail("expected [x, y]");
	const float x = ItemNumber(0);
	return {x, ItemNumber(1)};
}

Vec3 ContentNode::Vector3() const
{
	ExpectArray();
	if (value->size() != 3)
		Fail("expected [x, y, z]");
	const float x = ItemNumber(0), y = ItemNumber(1);
	return {x, y, ItemNumber(2)};
}

Color ContentNode::Colour() const
{
	// The first element goes through this same method, so ["#ff0000", 0.5] is red at half alpha.
	if (value->is_array()) {
		const auto items = Items();
		if (items.size() != 2)
			Fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [\"#rrggbb\", alpha]");
		const float alpha = items[1].Number();
		if (alpha < 0 || alpha > 1)
			items[1].Fail("alpha must lie between 0 and 1");
		return items[0].Colour().WithAlpha(alpha);
	}
	const std::string text = String();
	const bool hex = text.size() > 1 && text.find_first_not_of("0123456789abcdefABCDEF", 1) == std::string::npos;
	// The digits must be checked beforehand: strtoul stops quietly at a bad one and would read
	// "g0" as 0.
	if (text.empty() || text[0] != '#' || !hex || (text.size() != 7 && text.size() != 9))
		Fail("expected a colour \"#rrggbb\", \"#rrggbbaa\" or [\"#rrggbb\", alpha], found \"" + text + "\"");
	// Each pair of hex digits is scaled to 0..1: "#ff8000" gives 1, about 0.502 and 0, with alpha
	// 1 for lack of a fourth pair.
	auto channel = [&text](std::size_t at) { return static_cast<float>(std::strtoul(text.substr(at, 2).c_str(), nullptr, 16)) / 255.0f; };
	return {channel(1), channel(3), channel(5), text.size() == 9 ? channel(7) : 1.0f};
}

// The parameter type of Or selects the reader without arguments, not this overload. The fallback
// covers a missing member alone: a wrong kind still fails, as does a node that is not an object.
std::string ContentNode::String(const char *member, std::string fallback) const
{
	return Or<std::string>(member, std::move(fallback), &ContentNode::String);
}

float ContentNode::Number(const char *member, float fallback) const
{
	return Or(member, fallback, &ContentNode::Number);
}

int ContentNode::Int(const char *member, int fallback) const
{
	return Or(member, fallback, &ContentNode::Int);
}

bool ContentNode::Bool(const char *member, bool fallback) const
{
	return Or(member, fallback, &ContentNode::Bool);
}

Vec2 ContentNode::Vector2(const char *member, Vec2 fallback) const
{
	return Or(member, fallback, &ContentNode::Vector2);
}

Vec3 ContentNode::Vector3(const char *member, Vec3 fallback) const
{
	return Or(member, fallback, &ContentNode::Vector3);
}

Color ContentNode::Colour(const char *member, Color fallback) const
{
	return Or(member, fallback, &ContentNode::Colour);
}

}  // namespace Engine
