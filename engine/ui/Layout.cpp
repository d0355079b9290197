/*
 * Turns a content record into a tree of Layout::Node, builds world objects from that tree, and
 * connects their controls to actions. Read checks the record and reports mistakes at the field
 * that holds them; Build then creates an object for each node, its components first and its
 * children after. Bind runs on a built tree and pairs nodes with objects by name and order. Clips
 * are resolved while reading, but behaviours, sounds and translated texts only while building, so
 * both steps take the hooks. Lookups by path end in Missing when they fail.
 */
#include "engine/ui/Layout.h"

#include "engine/AnimationPlayer.h"
#include "engine/Log.h"
#include "engine/PathParts.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayout.h"

#include <algorithm>
#include <array>
#include <initializer_list>
#include <utility>

namespace Engine {

namespace {

constexpr std::array<std::pair<const char *, TextAlignment>, 9> Alignments{{
	{"UpperLeft", TextAlignment::UpperLeft},
	{"UpperCenter", TextAlignment::UpperCenter},
	{"UpperRight", TextAlignment::UpperRight},
	{"MiddleLeft", TextAlignment::MiddleLeft},
	{"MiddleCenter", TextAlignment::MiddleCenter},
	{"MiddleRight", TextAlignment::MiddleRight},
	{"LowerLeft", TextAlignment::LowerLeft},
	{"LowerCenter", TextAlignment::LowerCenter},
	{"LowerRight", TextAlignment::LowerRight},
}};

constexpr std::array<std::pair<const char *, InputField::ContentType>, 3> InputContents{{
	{"standard", InputField::ContentType::Standard},
	{"integer", InputField::ContentType::IntegerNumber},
	{"decimal", InputField::ContentType::DecimalNumber},
}};

// The bool goes straight into GroupPart::grid.
constexpr std::array<std::pair<const char *, bool>, 2> GroupTypes{{{"vertical", false}, {"grid", true}}};

// Members a node may have; any other is a typing mistake worth stopping for.
constexpr std::initializer_list<const char *> NodeMembers{"name", "canvas", "pos", "size", "anchorMin", "anchorMax", "pivot", "safeArea", "stretch", "scale", "active",
	"image", "text", "button", "onClick", "input", "canvasGroup", "layoutGroup", "scroll", "animation", "behaviours", "sound", "sprites", "values", "children"};

// Fails on a member that is not among the known ones.
void KnownMembers(const ContentNode &record, std::initializer_list<const char *> known, const char *what)
{
	if (const auto unknown = record.MemberNotAmong(known))
		unknown->Fail(std::string("unknown member of ") + what);
}

// "<action>" or {"action": "<action>", "argument": n}.
Layout::Action ReadAction(const ContentNode &field)
{
	// The action keeps its content field, so that an unknown name found much later, when binding,
	// is still reported where it was written.
	Layout::Action action{"", 0, field};
	if (field.IsObject()) {
		KnownMembers(field, {"action", "argument"}, "an action");
		action.name = field["action"].String();
		action.argument = field.Int("argument", 0);
	} else {
		action.name = field.String();
	}
	if (action.name.empty())
		field.Fail("an action needs a name");
	return action;
}

// [left, right, top, bottom].
Padding ReadPadding(const ContentNode &field)
{
	const std::vector<ContentNode> sides = field.Items();
	// All four sides must be given; a shorter list fails before the sides are indexed.
	if (sides.size() != 4)
		field.Fail("expected [left, right, top, bottom]");
	return {sides[0].Number(), sides[1].Number(), sides[2].Number(), sides[3].Number()};
}

// The type is read first because it decides which members are allowed: "columns" fails in a
// vertical layout, "controlChildWidth" in a grid.
Layout::GroupPart ReadGroup(const ContentNode &record)
{
	Layout::GroupPart group;
	group.grid = record["type"].OneOf(GroupTypes);
	if (group.grid)
		KnownMembers(record, {"type", "padding", "fitHeight", "cellSize", "spacing", "columns"}, "a grid layout");
	else
		KnownMembers(record, {"type", "padding", "fitHeight", "spacing", "controlChildWidth"}, "a vertical layout");
	if (const auto padding = record.Find("padding"))
		group.padding = ReadPadding(*padding);
	group.fitHeight = record.Bool("fitHeight", false);
	if (group.grid) {
		group.cellSize = record.Vector2("cellSize", group.cellSize);
		// The member "spacing" is a pair in a grid and one number in a vertical layout, hence two
		// fields in the part.
		group.cellSpacing = record.Vector2("spacing", group.cellSpacing);
		group.columns = record.Int("columns", 0);
		if (group.columns < 0)
			record["columns"].Fail("must be 0 or more");
	} else {
		group.spacing = record.Number("spacing", 0);
		group.controlChildWidth = record.Bool("controlChildWidth", true);
	}
	return group;
}

// nodes counts the nodes read so far.
Layout::Node ReadNode(const ContentNode &record, const LayoutHooks &hooks, int depth, int &nodes)
{
	// Reading, building and listing a tree recurse once a level: a bound keeps them off the stack's end.
	if (depth > Layout::MaxDepth)
		record.Fail("a layout nests at most " + std::to_string(Layout::MaxDepth) + " levels of children");
	// Every copy of a screen builds, lays out and draws each node, every frame.
	if (++nodes > Layout::MaxNodes)
		record.Fail("a layout holds at most " + std::to_string(Layout::MaxNodes) + " nodes");
	KnownMembers(record, NodeMembers, "a layout node");
	Layout::Node node;
	node.name = record["name"].String();
	// Find and NodeAt take paths made of node names, so a slash within a name would make it
	// unreachable.
	if (node.name.empty() || node.name.find('/') != std::string::npos)
		record["name"].Fail("a node needs a name without '/'");
	node.canvas = record.Bool("canvas", false);
	node.pos = record.Vector2("pos", node.pos);
	node.size = record.Vector2("size", node.size);
	// Anchors and pivot stay unset when absent, and BuildNode then keeps the values the
	// RectTransform starts with.
	if (record.Has("anchorMin"))
		node.anchorMin = record["anchorMin"].Vector2();
	if (record.Has("anchorMax"))
		node.anchorMax = record["anchorMax"].Vector2();
	if (record.Has("pivot"))
		node.pivot = record["pivot"].Vector2();
	node.safeArea = record.Bool("safeArea", false);
	node.stretch = record.Bool("stretch", false);
	if (const auto scale = record.Find("scale"))
		node.scale = scale->Vector3();
	node.active = record.Bool("active", true);
	node.button = record.Bool("button", false);
	if (const auto click = record.Find("onClick")) {
		// BindNode attaches the action to the node's Button, so an action without one could not be
		// raised.
		if (!node.button)
			click->Fail("a control with an action needs \"button\": true");
		node.onClick = ReadAction(*click);
	}
	if (const auto image = record.Find("image")) {
		Layout::ImagePart part;
		part.sprite = image->String("sprite", "");
		part.color = image->Colour("color", part.color);
		// Unless told otherwise, the image of a button takes pointer hits and a plain picture lets
		// them through.
		part.raycast = image->Bool("raycast", node.button);
		const std::string type = image->String("type", "simple");
		if (type != "simple" && type != "filled")
			(*image)["type"].Fail("expected \"simple\" or \"filled\"");
		part.filled = type == "filled";
		node.image = part;
	}
	if (const auto text = record.Find("text")) {
		Layout::TextPart part;
		part.text = text->String("text", "");
		// Both may be given: BuildNode uses the key when there is a localize hook, and the plain
		// text otherwise.
		part.key = text->String("key", "");
		part.fontSize = text->Int("fontSize", part.fontSize);
		if (part.fontSize <= 0)
			(*text)["fontSize"].Fail("must be above 0");
		if (const auto align = text->Find("align"))
			part.alignment = align->OneOf(Alignments);
		part.color = text->Colour("color", part.color);
		part.wrap = text->Bool("wrap", part.wrap);
		node.text = part;
	}
	// Three cases: no canvasGroup adds no component, an empty one adds a group that blocks
	// raycasts, and an explicit false adds one that does not.
	if (const auto group = record.Find("canvasGroup"))
		node.canvasGroupBlocksRaycasts = group->Bool("blocksRaycasts", true);
	if (const auto group = record.Find("layoutGroup"))
		node.layoutGroup = ReadGroup(*group);
	if (const auto animation = record.Find("animation")) {
		for (const ContentNode &name : (*animation)["clips"].Items()) {
			// Without a clip hook each name gives null, so any clip listed by the node fails here.
			AnimationClipRef clip = hooks.clip ? hooks.clip(name.String()) : nullptr;
			if (!clip)
				name.Fail("no animation clip \"" + name.String() + "\"");
			node.clips.push_back(std::move(clip));
		}
		node.defaultClip = animation->String("default", "");
		// An empty default is accepted; any other must match the name inside one of the loaded
		// clips, not the name used to look it up.
		bool known = node.defaultClip.empty();
		for (const auto &clip : node.clips)
			known = known || clip->name == node.defaultClip;
		if (!known)
			(*animation)["default"].Fail("the default clip is not among the node's clips");
	}
	if (const auto sound = record.Find("sound")) {
		node.sound = (*sound)["clip"].String();
		node.soundLoop = sound->Bool("loop", false);
	}
	if (const auto behaviours = record.Find("behaviours"))
		for (const ContentNode &name : behaviours->Items())
			node.behaviours.push_back(name.String());
	if (const auto lists = record.Find("sprites"))
		for (const auto &[list, names] : lists->Members())
			for (const ContentNode &sprite : names.Items())
				node.sprites[list].push_back(sprite.String());
	if (const auto values = record.Find("values"))
		for (const auto &[name, value] : values->Members())
			node.values.emplace(name, value);
	// Kept as text for errors raised while building or binding; the root has an empty path and is
	// called "top".
	node.where = record.File() + ": " + (record.Path().empty() ? std::string("top") : record.Path());
	// Children are read before the input and scroll parts, which check their names against
	// node.children. The node count is shared by the whole tree through the reference, while the
	// depth grows only along one branch.
	if (const auto children = record.Find("children"))
		for (const ContentNode &child : children->Items())
			node.children.push_back(ReadNode(child, hooks, depth + 1, nodes));
	if (const auto input = record.Find("input")) {
		KnownMembers(*input, {"content", "characterLimit", "text", "onEndEdit"}, "a text field");
		Layout::InputPart part;
		if (const auto content = input->Find("content"))
			part.content = content->OneOf(InputContents);
		part.characterLimit = input->Int("characterLimit", 0);
		if (part.characterLimit < 0)
			(*input)["characterLimit"].Fail("must be 0 or more");
		part.text = input->String("text", "");
		// The text may be left out; when named, it must be a direct child with a text part, not a
		// deeper node.
		const bool shown = part.text.empty() ||
			std::any_of(node.children.begin(), node.children.end(), [&part](const Layout::Node &child) { return child.name == part.text && child.text; });
		if (!shown)
			(*input)["text"].Fail("no child \"" + part.text + "\" with a text");
		if (const auto end = input->Find("onEndEdit"))
			part.onEndEdit = ReadAction(*end);
		node.input = part;
	}
	if (const auto scroll = record.Find("scroll")) {
		KnownMembers(*scroll, {"content", "horizontal", "vertical"}, "a scroll area");
		Layout::ScrollPart part;
		part.content = (*scroll)["content"].String();
		part.horizontal = scroll->Bool("horizontal", false);
		part.vertical = scroll->Bool("vertical", true);
		// The content must also be a direct child, which BuildNode relies on when it looks it up.
		if (std::none_of(node.children.begin(), node.children.end(), [&part](const Layout::Node &child) { return child.name == part.content; }))
			(*scroll)["content"].Fail("no child \"" + part.content + "\" to scroll");
		node.scroll = part;
	}
	return node;
}

// Creates the object under its parent, adds the components the node asks for, then builds the
// children. Links to children are made after that, since the objects do not exist earlier. A
// failure throws out of the whole build.
Object &BuildNode(World &world, Object *parent, const Layout::Node &node, const LayoutHooks &hooks)
{
	Object &object = world.CreateObject(node.name, parent);
	if (node.canvas)
		object.AddComponent<Canvas>();
	RectTransform &rect = RectTransform::Of(object);
	if (node.anchorMin)
		rect.anchorMin = *node.anchorMin;
	if (node.anchorMax)
		rect.anchorMax = *node.anchorMax;
	if (node.pivot)
		rect.pivot = *node.pivot;
	rect.inSafeArea = node.safeArea;
	rect.sizeDelta = node.size;
	rect.SetAnchoredPosition(node.pos);
	// Stretch comes after the anchors, size and position, so whatever it sets wins over them.
	if (node.stretch)
		rect.Stretch();
	if (node.scale)
		object.GetTransform().SetLocalScale(*node.scale);
	if (node.image) {
		auto &image = object.AddComponent<Image>();
		image.sprite = node.image->sprite;
		image.color = node.image->color;
		image.raycastTarget = node.image->raycast;
		if (node.image->filled)
			image.type = Image::Type::Filled;
	}
	if (node.text) {
		auto &text = object.AddComponent<Text>();
		text.text = node.text->key.empty() || !hooks.localize ? node.text->text : hooks.localize(node.text->key);
		text.fontSize = node.text->fontSize;
		text.alignment = node.text->alignment;
		text.color = node.text->color;
		text.wrap = node.text->wrap;
		// Hits pass through the text to what lies below, such as the image of the button it
		// labels.
		text.raycastTarget = false;
	}
	if (node.button)
		object.AddComponent<Button>();
	// Remembered so that its text can be connected once the children exist.
	InputField *field = nullptr;
	if (node.input) {
		field = &object.AddComponent<InputField>();
		field->contentType = node.input->content;
		field->characterLimit = node.input->characterLimit;
	}
	if (node.canvasGroupBlocksRaycasts)
		object.AddComponent<CanvasGroup>().blocksRaycasts = *node.canvasGroupBlocksRaycasts;
	if (node.layoutGroup) {
		const Layout::GroupPart &part = *node.layoutGroup;
		// Padding and height fitting belong to the common base, so they are set once below for
		// either kind.
		LayoutGroup *group = nullptr;
		if (part.grid) {
			auto &grid = object.AddComponent<GridLayout>();
			grid.cellSize = part.cellSize;
			grid.spacing = part.cellSpacing;
			grid.columns = part.columns;
			group = &grid;
		} else {
			auto &stack = object.AddComponent<VerticalLayout>();
			stack.spacing = part.spacing;
			stack.controlChildWidth = part.controlChildWidth;
			group = &stack;
		}
		group->padding = part.padding;
		group->fitHeight = part.fitHeight;
	}
	if (!node.clips.empty()) {
		auto &player = object.AddComponent<AnimationPlayer>();
		for (const auto &clip : node.clips)
			player.AddClip(clip);
		player.defaultClip = node.defaultClip;
	}
	// Behaviours are looked up only now, so one layout can be read in one place and built in
	// another with different hooks. Each runs before the children are built and cannot find them
	// yet.
	for (const std::string &name : node.behaviours) {
		const auto behaviour = hooks.behaviours.find(name);
		if (behaviour == hooks.behaviours.end())
			throw ContentError(node.where + ".behaviours: no behaviour \"" + name + "\" where this layout is built");
		behaviour->second(object);
	}
	if (!node.sound.empty()) {
		auto &source = object.AddComponent<AudioSource>();
		// Without a sound hook the source gets a clip that carries the name and no samples.
		source.clip = hooks.sound ? hooks.sound(node.sound) : AudioClip{node.sound, {}, 0};
		source.loop = node.soundLoop;
	}
	for (const Layout::Node &child : node.children)
		BuildNode(world, &object, child, hooks);
	// An input without a named text leaves textComponent unset.
	if (field && !node.input->text.empty())
		if (Object *shown = object.FindChild(node.input->text))
			field->textComponent = shown->GetComponent<Text>();
	if (node.scroll) {
		auto &scroll = object.AddComponent<ScrollRect>();
		scroll.horizontal = node.scroll->horizontal;
		scroll.vertical = node.scroll->vertical;
		// ReadNode has checked that a child of this name exists, so the lookup is dereferenced
		// directly.
		scroll.content = RectTransform::Of(*object.FindChild(node.scroll->content));
	}
	// Switched off last, when its components and all its children are in place.
	if (!node.active)
		object.SetActive(false);
	return object;
}

// Calls visit with every action a node and the nodes below it name.
void EachAction(const Layout::Node &node, const std::function<void(const Layout::Action &)> &visit)
{
	if (node.onClick)
		visit(*node.onClick);
	if (node.input && node.input->onEndEdit)
		visit(*node.input->onEndEdit);
	for (const Layout::Node &child : node.children)
		EachAction(child, visit);
}

// Returns a reference into the map; the listeners made in BindNode copy the function, so they do
// not depend on the map afterwards.
const std::function<void(int)> &ActionOf(const BoundActions &actions, const Layout::Action &action)
{
	const auto it = actions.find(action.name);
	if (it == actions.end())
		action.field.Fail("no action \"" + action.name + "\" on this screen");
	return it->second;
}

// Binds a built object's controls and, matched in order by name, those of its children.
void BindNode(Object &object, const Layout::Node &node, const BoundActions &actions)
{
	if (node.onClick) {
		Button *button = object.GetComponent<Button>();
		if (!button)
			throw ContentError(node.where + ".onClick: the built object has no button");
		// The name and argument are also stored on the button, beside the listener that makes the
		// call.
		button->action = node.onClick->name;
		button->actionArgument = node.onClick->argument;
		button->onClick.AddPersistentListener([call = ActionOf(actions, *node.onClick), argument = node.onClick->argument] { call(argument); });
	}
	if (node.input && node.input->onEndEdit) {
		InputField *field = object.GetComponent<InputField>();
		if (!field)
			throw ContentError(node.where + ".input: the built object has no text field");
		const Layout::Action &end = *node.input->onEndEdit;
		// The action receives its fixed argument; the entered text is not passed on.
		field->onEndEdit.AddPersistentListener([call = ActionOf(actions, end), argument = end.argument](const std::string &) { call(argument); });
	}
	const std::vector<Object *> &children = object.Children();
	std::size_t next = 0;
	for (const Layout::Node &child : node.children) {
		// The search only moves forward. Nodes A, B, B against objects A, X, B, B skip X and bind
		// the two Bs in turn; extra objects do no harm, but a changed order fails.
		while (next < children.size() && children[next]->Name() != child.name)
			++next;
		if (next == children.size())
			throw ContentError(child.where + ": not in the tree being bound");
		BindNode(*children[next++], child, actions);
	}
}

}  // namespace

// The root is depth 0, so MaxDepth levels of children may lie below it, and it counts towards
// MaxNodes.
Layout Layout::Read(const ContentNode &record, const LayoutHooks &hooks)
{
	int nodes = 0;
	return {record.File(), ReadNode(record, hooks, 0, nodes)};
}

Object &Layout::Build(World &world, Object *parent, const LayoutHooks &hooks) const
{
	return BuildNode(world, parent, root, hooks);
}

// Walks the live objects below the given one, not the nodes, and stops at the first part without a
// match.
Object &Layout::Find(Object &from, const std::string &path) const
{
	Object *at = &from;
	std::string part;
	for (PathParts parts(path); at && parts.Next(part);)
		at = at->FindChild(part);
	if (!at)
		Missing(path, "is not in the layout");
	return *at;
}

// Walks the nodes as read, so it needs no built objects. Among siblings of the same name the last
// one is taken, because the loop does not stop at a match.
const Layout::Node &Layout::NodeAt(const std::string &path) const
{
	const Node *at = &root;
	std::string part;
	for (PathParts parts(path); at && parts.Next(part);) {
		const Node *next = nullptr;
		for (const Node &child : at->children)
			if (child.name == part)
				next = &child;
		at = next;
	}
	if (!at)
		Missing(path, "is not in the layout");
	return *at;
}

const std::vector<std::string> &Layout::Sprites(const std::string &path, const std::string &list) const
{
	const Node &at = NodeAt(path);
	const auto it = at.sprites.find(list);
	// Missing throws, so the iterator is valid below. The returned list belongs to the layout and
	// must not outlive it.
	if (it == at.sprites.end())
		Missing(path, "has no sprite list \"" + list + "\"");
	return it->second;
}

const ContentNode &Layout::Value(const std::string &path, const std::string &name) const
{
	const Node &at = NodeAt(path);
	const auto it = at.values.find(name);
	if (it == at.values.end())
		Missing(path, "has no value \"" + name + "\"");
	return it->second;
}

// Checks the whole tree and fails at the first unknown action, in the field that names it. The
// message lists the known names, as in "(open, close)", to make a misspelling easy to spot.
void Layout::RequireActions(const std::vector<std::string> &known) const
{
	EachAction(root, [&known](const Action &action) {
		if (std::find(known.begin(), known.end(), action.name) == known.end()) {
			std::string names;
			for (const std::string &name : known)
				names += (names.empty() ? "" : ", ") + name;
			action.field.Fail("no action \"" + action.name + "\" on this screen (" + names + ")");
		}
	});
}

void Layout::Bind(Object &root, const BoundActions &actions) const
{
	std::vector<std::string> known;
	for (const auto &[name, call] : actions)
		known.push_back(name);
	// All names are checked before the first listener is added, so an unknown action leaves the
	// objects as they were.
	RequireActions(known);
	BindNode(root, this->root, actions);
}

void Layout::Missing(const std::string &path, const std::string &what) const
{
	const std::string message = file + ": node \"" + path + "\" " + what;
	// The log belongs to a world, and a layout can be queried without one; then only the exception
	// carries the message. Callers count on this method not returning.
	if (World::HasCurrent())
		World::Current().GetLog().Error(message);
	throw ContentError(message);
}

}  // namespace Engine
