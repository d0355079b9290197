#pragma once

#include "engine/AnimationClip.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/DrawItem.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

class ContentNode;
class World;

// What a layout needs from the game while it reads and builds: the text of a localization key, the
// animation clip and the sound of a name, and the named behaviours that a node may ask for (a
// component added to the node's object, e.g. "BackFader"), added in the order the node lists them.
struct LayoutHooks {
	std::function<std::string(const std::string &key)> localize;
	std::function<AnimationClipRef(const std::string &name)> clip;
	std::function<AudioClip(const std::string &name)> sound;
	std::map<std::string, std::function<void(Object &)>, std::less<>> behaviours;
};

// An interface object tree read from a layout record: every node is an object with a rectangle and,
// when asked for, an image, a text, a button, a canvas group, an animation player, behaviours and an
// audio source. The components of a node are added in that order, before its children are made.
class Layout {
public:
	struct ImagePart {
		std::string sprite;
		Color color = Color::White();
		bool raycast = false;
		bool filled = false;
	};
	struct TextPart {
		// Shown as it stands, or the text of the localization key when key is set.
		std::string text;
		std::string key;
		int fontSize = 36;
		TextAlignment alignment = TextAlignment::MiddleCenter;
		Color color = Color::White();
		// Long lines break at spaces; off, the text keeps to one line and shrinks to its box.
		bool wrap = true;
	};
	struct Node {
		std::string name;
		// The root of an interface drawn on its own (a canvas).
		bool canvas = false;
		Vec2 pos{0, 0};
		Vec2 size{0, 0};
		std::optional<Vec2> anchorMin, anchorMax;
		bool stretch = false;
		std::optional<Vec3> scale;
		bool active = true;
		std::optional<ImagePart> image;
		std::optional<TextPart> text;
		bool button = false;
		std::optional<bool> canvasGroupBlocksRaycasts;
		std::vector<AnimationClipRef> clips;
		std::string defaultClip;
		std::vector<std::string> behaviours;
		// Named lists of sprite names that the code building the layout hands to its behaviours.
		std::map<std::string, std::vector<std::string>, std::less<>> sprites;
		// Where the node stands in its file, for errors found while building ("<file>: children[2]").
		std::string where;
		// An audio source with this clip when set.
		std::string sound;
		bool soundLoop = false;
		std::vector<Node> children;
	};

	// The file the layout was read from and its root node.
	std::string file;
	Node root;

	// Reads a layout record (its top is the root node); clip names are checked against the hooks.
	// Throws a ContentError naming the file and the field.
	static Layout Read(const ContentNode &record, const LayoutHooks &hooks);

	// Builds the tree under parent (a root object when null) and returns its root; a behaviour that
	// the hooks do not hold throws a ContentError naming the file and the node.
	Object &Build(World &world, Object *parent, const LayoutHooks &hooks) const;

	// The object at a path of child names below a built root ("Panel/Row_kills/Value"); throws a
	// ContentError naming the layout file when there is none.
	Object &Find(Object &root, const std::string &path) const;
	// A named sprite list of the node at a path of child names below the root; throws a ContentError
	// naming the layout file when there is no such node or list.
	const std::vector<std::string> &Sprites(const std::string &path, const std::string &list) const;
	// The component T of the object at a path; throws like Find when it is missing.
	template <class T>
	T &Get(Object &root, const std::string &path) const;

private:
	[[noreturn]] void Missing(const std::string &path, const std::string &what) const;
};


template <class T>
T &Layout::Get(Object &root, const std::string &path) const
{
	Object &object = Find(root, path);
	T *component = object.GetComponent<T>();
	if (!component)
		Missing(path, "has no such component");
	return *component;
}

}  // namespace Engine
