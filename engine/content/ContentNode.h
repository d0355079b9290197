#pragma once

#include "engine/Math.h"

#include <nlohmann/json_fwd.hpp>

#include <array>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Engine {

class Log;
class Resources;

// One value of a content record with the file it came from and the field that leads to it
// ("clips[3].tracks[0].keys"). Every read checks the kind of value; a missing or wrong one logs and
// throws a ContentError that names the file and the field.
class ContentNode {
public:
	// A record file under the assets folder, parsed; throws when it is missing or not JSON.
	static ContentNode Load(const Resources &resources, Log &log, const std::string &path);

	// The file, as its path under the assets folder.
	const std::string &File() const { return source->file; }
	// The field path from the record's top ("" for the top itself).
	const std::string &Path() const { return path; }

	// Whether an object member of that name exists.
	bool Has(const char *member) const;
	// Whether the value is an object (a record of members).
	bool IsObject() const;
	// A member that must be there.
	ContentNode operator[](const char *member) const;
	// A member that may be missing.
	std::optional<ContentNode> Find(const char *member) const;
	// The elements of an array.
	std::vector<ContentNode> Items() const;
	// The members of an object, in file order.
	std::vector<std::pair<std::string, ContentNode>> Members() const;
	// The first member of an object (in file order) whose name is none of these, or nothing.
	std::optional<ContentNode> MemberNotAmong(std::initializer_list<const char *> names) const;

	std::string String() const;
	float Number() const;
	int Int() const;
	bool Bool() const;
	// [x, y].
	Vec2 Vector2() const;
	// [x, y, z].
	Vec3 Vector3() const;
	// "#rrggbb", "#rrggbbaa" or ["#rrggbb", alpha].
	Color Colour() const;

	// A member read as its kind, or the fallback when the member is missing.
	std::string String(const char *member, std::string fallback) const;
	float Number(const char *member, float fallback) const;
	int Int(const char *member, int fallback) const;
	bool Bool(const char *member, bool fallback) const;
	Vec2 Vector2(const char *member, Vec2 fallback) const;
	Vec3 Vector3(const char *member, Vec3 fallback) const;
	Color Colour(const char *member, Color fallback) const;

	// The value that this string names among (name, value) pairs; fails with the names when none matches.
	template <class T, std::size_t N>
	T OneOf(const std::array<std::pair<const char *, T>, N> &names) const
	{
		const std::string text = String();
		std::string known;
		for (const auto &[name, value] : names) {
			if (text == name)
				return value;
			known += (known.empty() ? "" : ", ") + std::string(name);
		}
		Fail("unknown name \"" + text + "\" (" + known + ")");
	}

	// Logs and throws a ContentError about this field: "<file>: <field>: <what>".
	[[noreturn]] void Fail(const std::string &what) const;

private:
	struct Source {
		std::string file;
		Log &log;
		std::unique_ptr<nlohmann::ordered_json> json;
	};
	ContentNode(std::shared_ptr<const Source> source, const nlohmann::ordered_json &value, std::string path)
		: source(std::move(source)), value(&value), path(std::move(path))
	{
	}
	ContentNode Child(const nlohmann::ordered_json &child, std::string childPath) const { return {source, child, std::move(childPath)}; }
	std::string MemberPath(const char *member) const;
	std::string ItemPath(std::size_t index) const;
	// The number at an index of this array (checked as Number checks it).
	float ItemNumber(std::size_t index) const;
	// Fails unless this is an array.
	void ExpectArray() const;
	// A member read by one of the readers above, or the fallback when the member is missing.
	template <class T>
	T Or(const char *member, T fallback, T (ContentNode::*read)() const) const
	{
		const auto found = Find(member);
		return found ? ((*found).*read)() : fallback;
	}

	std::shared_ptr<const Source> source;
	const nlohmann::ordered_json *value;
	std::string path;
};

}  // namespace Engine
