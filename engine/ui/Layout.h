#pragma once

#include "engine/AnimationClip.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/audio/AudioClip.h"
#include "engine/content/ContentNode.h"
#include "engine/render/DrawItem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/LayoutActions.h"
#include "engine/ui/Padding.h"

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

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
// when asked for, an image, a text, a button, a text field, a canvas group, a layout group, an
// animation player, behaviours and an audio source. The components of a node are added in that order,
// before its children are made; a scroll area over one of its children is added after them. Controls name the screen's actions ("onClick": "Play"), which the
// screen's builder binds to its controller; nodes may hold named values for the building code.
class Layout {
public:
	// An action a control's event calls: its name, the argument the record gives (0 when none) and
	// the record's field, for errors.
	struct Action {
		std::string name;
		int argument = 0;
		ContentNode field;
	};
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
	// A text field: what it accepts, its longest text (0: no limit), the child whose text shows it, and
	// the action its end of edit calls.
	struct InputPart {
		InputField::ContentType content = InputField::ContentType::Standard;
		int characterLimit = 0;
		std::string text;
		std::optional<Action> onEndEdit;
	};
	// A layout that places the node's active children: stacked from the top, or in a grid of cells.
	struct GroupPart {
		bool grid = false;
		Padding padding;
		bool fitHeight = false;
		// Vertical: the gap between children, and whether children take the inner width.
		float spacing = 0;
		bool controlChildWidth = true;
		// Grid: the cells' size, the gaps between them and the cells per row (0: as many as fit).
		Vec2 cellSize{100, 100};
		Vec2 cellSpacing{0, 0};
		int columns = 0;
	};
	// A scroll area: the node is the viewport, and dragging moves its child of this name along the axes.
	struct ScrollPart {
		std::string content;
		bool horizontal = false;
		bool vertical = true;
	};
	struct Node {
		std::string name;
		// The root of an interface drawn on its own (a canvas).
		bool canvas = false;
		Vec2 pos{0, 0};
		Vec2 size{0, 0};
		std::optional<Vec2> anchorMin, anchorMax, pivot;
		// The anchors are fractions of the parent's part inside the screen's safe area.
		bool safeArea = false;
		bool stretch = false;
		std::optional<Vec3> scale;
		bool active = true;
		std::optional<ImagePart> image;
		std::optional<TextPart> text;
		bool button = false;
		// The action the button's click calls.
		std::optional<Action> onClick;
		std::optional<InputPart> input;
		std::optional<bool> canvasGroupBlocksRaycasts;
		std::optional<GroupPart> layoutGroup;
		std::optional<ScrollPart> scroll;
		std::vector<AnimationClipRef> clips;
		std::string defaultClip;
		std::vector<std::string> behaviours;
		// Named lists of sprite names that the code building the layout hands to its behaviours.
		std::map<std::string, std::vector<std::string>, std::less<>> sprites;
		// Named values (numbers, vectors, texts, lists) that the building code reads through Value.
		std::map<std::string, ContentNode, std::less<>> values;
		// Where the node stands in its file, for errors found while building ("<file>: children[2]").
		std::string where;
		// An audio source with this clip when set.
		std::string sound;
		bool soundLoop = false;
		std::vector<Node> children;
	};

	// How deep children may nest below the root; the game's layouts nest under ten levels.
	static constexpr int MaxDepth = 32;
	// How many nodes a layout may hold; the game's hold under a hundred.
	static constexpr int MaxNodes = 1024;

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
	// A named value of the node at a path of child names below the root, read as its kind by the
	// caller (a bad value fails naming the file and the field); throws a ContentError naming the layout
	// file when there is no such node or value.
	const ContentNode &Value(const std::string &path, const std::string &name) const;

	// Throws a ContentError naming the file and the field of the first action the record names that
	// is not among the known ones (a screen checks its record with its action names when registered).
	void RequireActions(const std::vector<std::string> &known) const;
	// Binds the controls of a tree built from this layout: a button's click and a text field's end of
	// edit call the action the record names, with its argument; a bound button keeps the action's name
	// and argument (Button::action), so that what it does can be found. Throws like RequireActions.
	void Bind(Object &root, const BoundActions &actions) const;

private:
	const Node &NodeAt(const std::string &path) const;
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
