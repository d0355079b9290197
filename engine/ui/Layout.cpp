#include "engine/ui/Layout.h"

#include "engine/AnimationPlayer.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/content/ContentError.h"
#include "engine/content/ContentNode.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

#include <array>
#include <sstream>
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

// Members a node may have; any other is a typing mistake worth stopping for.
constexpr std::array<const char *, 17> NodeMembers{"name", "canvas", "pos", "size", "anchorMin", "anchorMax", "stretch", "scale", "active", "image",
	"text", "button", "canvasGroup", "animation", "behaviours", "sound", "sprites"};

Layout::Node ReadNode(const ContentNode &record, const LayoutHooks &hooks)
{
	for (const auto &[member, value] : record.Members()) {
		bool known = member == "children";
		for (const char *name : NodeMembers)
			known = known || member == name;
		if (!known)
			value.Fail("unknown member of a layout node");
	}
	Layout::Node node;
	node.name = record["name"].String();
	if (node.name.empty() || node.name.find('/') != std::string::npos)
		record["name"].Fail("a node needs a name without '/'");
	node.canvas = record.Bool("canvas", false);
	node.pos = record.Vector2("pos", node.pos);
	node.size = record.Vector2("size", node.size);
	if (record.Has("anchorMin"))
		node.anchorMin = record["anchorMin"].Vector2();
	if (record.Has("anchorMax"))
		node.anchorMax = record["anchorMax"].Vector2();
	node.stretch = record.Bool("stretch", false);
	if (const auto scale = record.Find("scale"))
		node.scale = scale->Vector3();
	node.active = record.Bool("active", true);
	node.button = record.Bool("button", false);
	if (const auto image = record.Find("image")) {
		Layout::ImagePart part;
		part.sprite = image->String("sprite", "");
		part.color = image->Colour("color", part.color);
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
	if (const auto group = record.Find("canvasGroup"))
		node.canvasGroupBlocksRaycasts = group->Bool("blocksRaycasts", true);
	if (const auto animation = record.Find("animation")) {
		for (const ContentNode &name : (*animation)["clips"].Items()) {
			AnimationClipRef clip = hooks.clip ? hooks.clip(name.String()) : nullptr;
			if (!clip)
				name.Fail("no animation clip \"" + name.String() + "\"");
			node.clips.push_back(std::move(clip));
		}
		node.defaultClip = animation->String("default", "");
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
	node.where = record.File() + ": " + (record.Path().empty() ? std::string("top") : record.Path());
	if (const auto children = record.Find("children"))
		for (const ContentNode &child : children->Items())
			node.children.push_back(ReadNode(child, hooks));
	return node;
}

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
	rect.sizeDelta = node.size;
	rect.SetAnchoredPosition(node.pos);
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
		text.raycastTarget = false;
	}
	if (node.button)
		object.AddComponent<Button>();
	if (node.canvasGroupBlocksRaycasts)
		object.AddComponent<CanvasGroup>().blocksRaycasts = *node.canvasGroupBlocksRaycasts;
	if (!node.clips.empty()) {
		auto &player = object.AddComponent<AnimationPlayer>();
		for (const auto &clip : node.clips)
			player.AddClip(clip);
		player.defaultClip = node.defaultClip;
	}
	for (const std::string &name : node.behaviours) {
		const auto behaviour = hooks.behaviours.find(name);
		if (behaviour == hooks.behaviours.end())
			throw ContentError(node.where + ".behaviours: no behaviour \"" + name + "\" where this layout is built");
		behaviour->second(object);
	}
	if (!node.sound.empty()) {
		auto &source = object.AddComponent<AudioSource>();
		source.clip = hooks.sound ? hooks.sound(node.sound) : AudioClip{node.sound, {}, 0};
		source.loop = node.soundLoop;
	}
	for (const Layout::Node &child : node.children)
		BuildNode(world, &object, child, hooks);
	if (!node.active)
		object.SetActive(false);
	return object;
}

}  // namespace

Layout Layout::Read(const ContentNode &record, const LayoutHooks &hooks)
{
	return {record.File(), ReadNode(record, hooks)};
}

Object &Layout::Build(World &world, Object *parent, const LayoutHooks &hooks) const
{
	return BuildNode(world, parent, root, hooks);
}

Object &Layout::Find(Object &from, const std::string &path) const
{
	Object *at = &from;
	std::istringstream parts(path);
	std::string part;
	while (at && std::getline(parts, part, '/'))
		at = at->FindChild(part);
	if (!at)
		Missing(path, "is not in the layout");
	return *at;
}

const std::vector<std::string> &Layout::Sprites(const std::string &path, const std::string &list) const
{
	const Node *at = &root;
	std::istringstream parts(path);
	std::string part;
	while (at && std::getline(parts, part, '/')) {
		const Node *next = nullptr;
		for (const Node &child : at->children)
			if (child.name == part)
				next = &child;
		at = next;
	}
	if (!at)
		Missing(path, "is not in the layout");
	const auto it = at->sprites.find(list);
	if (it == at->sprites.end())
		Missing(path, "has no sprite list \"" + list + "\"");
	return it->second;
}

void Layout::Missing(const std::string &path, const std::string &what) const
{
	throw ContentError(file + ": node \"" + path + "\" " + what);
}

}  // namespace Engine
