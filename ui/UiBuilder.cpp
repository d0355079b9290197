/*
 * Builds interface pieces in layers, each adding to the one below. Box makes the placed rectangle,
 * Picture and Words put an image or a text on it, and Label and SpriteButton build on those. The
 * pieces refuse presses by default; buttons and the backdrop switch them on again for their own
 * image.
 */
#include "ui/UiBuilder.h"

#include "content/BackFader.h"
#include "engine/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "services/LocalizationSystem.h"

namespace Game {

using Engine::Object;
using Engine::Vec2;
using Engine::World;
using Align = Engine::TextAlignment;

Object &UiBuilder::Box(World &world, Object &parent, const std::string &name, Vec2 pos, Vec2 size)
{
	Object &object = world.CreateObject(name, &parent);
	Engine::RectTransform &rect = Engine::RectTransform::Of(object);
	rect.sizeDelta = size;
	rect.SetAnchoredPosition(pos);
	return object;
}

Engine::Image &UiBuilder::Picture(World &world, Object &parent, const std::string &name, const std::string &sprite, Vec2 pos, Vec2 size, Engine::Color color)
{
	Object &object = Box(world, parent, name, pos, size);
	auto &image = object.AddComponent<Engine::Image>();
	image.sprite = sprite;
	image.color = color;
	// Decoration must not catch presses meant for a control beneath it.
	image.raycastTarget = false;
	return image;
}

Engine::Text &UiBuilder::Words(World &world, Object &parent, const std::string &name, const std::string &text, Vec2 pos, Vec2 size, int fontSize, Align alignment,
	Engine::Color color)
{
	Object &object = Box(world, parent, name, pos, size);
	auto &label = object.AddComponent<Engine::Text>();
	label.text = text;
	label.fontSize = fontSize;
	label.alignment = alignment;
	label.color = color;
	label.raycastTarget = false;
	return label;
}

Engine::Text &UiBuilder::Label(World &world, Object &parent, const std::string &key, Vec2 pos, Vec2 size, int fontSize, Align alignment, Engine::Color color)
{
	// The text is looked up once, when the label is built.
	return Words(world, parent, "Label_" + key, LocalizationSystem::Localize(key), pos, size, fontSize, alignment, color);
}

Engine::Button &UiBuilder::Control(World &world, Object &parent, const std::string &name, const std::string &key, Vec2 pos, Vec2 size, Engine::Color color)
{
	// One key serves twice: "play" would give the sprite "Button_play" and the caption key "play".
	return SpriteButton(world, parent, name, "Button_" + key, pos, size, color, key);
}

Engine::Button &UiBuilder::SpriteButton(World &world, Object &parent, const std::string &name, const std::string &sprite, Vec2 pos, Vec2 size, Engine::Color color,
	const std::string &captionKey, int fontSize)
{
	Engine::Image &image = Picture(world, parent, name, sprite, pos, size, color);
	// Picture has switched presses off, and the button needs them on the image it shares an object
	// with.
	image.raycastTarget = true;
	auto &button = image.GetObject().AddComponent<Engine::Button>();
	// The caption is a child of the button with the same size and centre. It takes no presses
	// itself, so a tap on the words still reaches the button.
	if (!captionKey.empty())
		Label(world, image.GetObject(), captionKey, {0, 0}, size, fontSize);
	return button;
}

Engine::Image &UiBuilder::Backdrop(World &world, Object &root)
{
	Engine::Image &back = Picture(world, root, "Back", "", {0, 0}, {0, 0}, Engine::Color::Black().WithAlpha(0.85f));
	// The zero size passed above does not matter, because the picture is stretched over the root
	// here.
	back.GetRectTransform().Stretch();
	// The backdrop has to take presses for a tap on it to count.
	back.raycastTarget = true;
	back.GetObject().AddComponent<BackFader>().back = back;
	return back;
}

Object &UiBuilder::WindowRoot(World &world, const std::string &name)
{
	Object &root = world.CreateObject(name);
	Engine::RectTransform::Of(root).Stretch();
	return root;
}

}  // namespace Game
