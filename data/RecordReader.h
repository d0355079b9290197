#pragma once

#include "engine/Resources.h"
#include "engine/Template.h"
#include "engine/content/ContentNode.h"

#include <functional>
#include <string>

namespace Game {

// Reads the members of one configuration record through Engine::ContentNode. A missing member keeps
// the field's value; a member of the wrong kind, a sprite path that leaves the assets folder or a
// number out of range throws an Engine::ContentError (also logged) that names the file and the field.
class RecordReader {
public:
	RecordReader(Engine::ContentNode node, Engine::Resources &resources);

	// Reads a number member into a float field.
	void Read(const char *member, float &field) const;
	// Reads a boolean member.
	void Read(const char *member, bool &field) const;
	// Reads a string member.
	void Read(const char *member, std::string &field) const;
	// Reads a sprite named by its resource path ("Sprites/Chests/Gold"); empty text gives no sprite.
	void Read(const char *member, Engine::Sprite &field) const;
	// Reads a template named by its registered name; empty text gives no template.
	void Read(const char *member, Engine::TemplateRef &field) const;
	// Calls each for every element of an array member, with a reader over that element.
	void ReadArray(const char *member, const std::function<void(RecordReader &)> &each) const;

	// The value being read, with its file and field.
	const Engine::ContentNode &Node() const { return node; }
	// The resources that sprites and templates are looked up in.
	Engine::Resources &GetResources() const { return resources; }

private:
	Engine::ContentNode node;
	Engine::Resources &resources;
};

}  // namespace Game
