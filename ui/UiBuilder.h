#pragma once

#include "engine/Math.h"
#include "engine/ui/Text.h"

#include <string>

namespace Engine {
class Button;
class Image;
class Object;
class World;
}

namespace Game {

// Small builders of interface pieces that the game's screens and windows are made of: boxes, pictures,
// labels (localized or not), buttons and window roots. Positions are from the parent's centre.
class UiBuilder {
public:
	// A colour from 0xRRGGBB and an alpha.
	static constexpr Engine::Color Rgb(unsigned rgb, float alpha = 1)
	{
		return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f, static_cast<float>(rgb & 0xff) / 255.0f, alpha};
	}
	// An interface rectangle centred at pos (from its parent's centre) with a size.
	static Engine::Object &Box(Engine::World &world, Engine::Object &parent, const std::string &name, Engine::Vec2 pos, Engine::Vec2 size);
	// A picture that does not take presses.
	static Engine::Image &Picture(Engine::World &world, Engine::Object &parent, const std::string &name, const std::string &sprite, Engine::Vec2 pos, Engine::Vec2 size,
		Engine::Color color = Engine::Color::White());
	// A text that does not take presses.
	static Engine::Text &Words(Engine::World &world, Engine::Object &parent, const std::string &name, const std::string &text, Engine::Vec2 pos, Engine::Vec2 size,
		int fontSize, Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter, Engine::Color color = Engine::Color::White());
	// A label whose text is the localization key's text in the current language.
	static Engine::Text &Label(Engine::World &world, Engine::Object &parent, const std::string &key, Engine::Vec2 pos, Engine::Vec2 size, int fontSize,
		Engine::TextAlignment alignment = Engine::TextAlignment::MiddleCenter, Engine::Color color = Engine::Color::White());
	// A button: a picture that takes presses, with a localized caption.
	static Engine::Button &Control(Engine::World &world, Engine::Object &parent, const std::string &name, const std::string &key, Engine::Vec2 pos, Engine::Vec2 size,
		Engine::Color color);
	// A button drawn with its own sprite; with a caption key, a localized caption on it.
	static Engine::Button &SpriteButton(Engine::World &world, Engine::Object &parent, const std::string &name, const std::string &sprite, Engine::Vec2 pos,
		Engine::Vec2 size, Engine::Color color, const std::string &captionKey = {}, int fontSize = 56);
	// The full-screen dimming backdrop of a window; a tap on it is the window's background action.
	static Engine::Image &Backdrop(Engine::World &world, Engine::Object &root);
	// The root of a full-screen window.
	static Engine::Object &WindowRoot(Engine::World &world, const std::string &name);
};

}  // namespace Game
