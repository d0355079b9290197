#pragma once

#include "platform/font/Font.h"

#include <memory>

// The staged game font, loaded once for the whole test run.
inline std::shared_ptr<const Platform::Font> GameFont()
{
	static const std::shared_ptr<const Platform::Font> font = Platform::Font::Load(ORBIT_GAME_FONT);
	return font;
}
