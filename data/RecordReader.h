#pragma once

#include "engine/Resources.h"
#include "engine/Template.h"

#include <nlohmann/json.hpp>

#include <functional>
#include <string>

namespace Engine {
class Log;
}

namespace Game {

// Reads the members of one configuration record's JSON. A missing member keeps the field's value;
// a member of the wrong kind is logged with the record's name and also keeps it.
class RecordReader {
public:
	RecordReader(const nlohmann::ordered_json &json, std::string recordName, Engine::Resources &resources, Engine::Log &log);

	// Reads a number member into a float field.
	void Read(const char *member, float &field);
	// Reads a boolean member.
	void Read(const char *member, bool &field);
	// Reads a string member.
	void Read(const char *member, std::string &field);
	// Reads a sprite named by its resource path ("Sprites/Chests/Gold"); empty text gives no sprite.
	void Read(const char *member, Engine::Sprite &field);
	// Reads a template named by its registered name; empty text gives no template.
	void Read(const char *member, Engine::TemplateRef &field);
	// Calls each for every element of an array member, with a reader over that element.
	void ReadArray(const char *member, const std::function<void(RecordReader &)> &each);

	// The JSON being read.
	const nlohmann::ordered_json &Json() const { return json; }
	// The resources that sprites and templates are looked up in.
	Engine::Resources &GetResources() const { return resources; }

private:
	const nlohmann::ordered_json *Member(const char *member, bool (nlohmann::ordered_json::*kind)() const, const char *kindName);

	const nlohmann::ordered_json &json;
	std::string recordName;
	Engine::Resources &resources;
	Engine::Log &log;
};

}  // namespace Game
