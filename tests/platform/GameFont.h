#pragma once

#include "engine/Log.h"
#include "platform/font/FontStack.h"

#include <filesystem>
#include <memory>

// The staged game font's folder.
inline std::filesystem::path GameFontFolder()
{
	return std::filesystem::path(ORBIT_GAME_FONT).parent_path();
}

// The staged game font, both its parts, loaded once for the whole test run.
inline std::shared_ptr<const Platform::FontStack> GameFont()
{
	static const std::shared_ptr<const Platform::FontStack> font = [] {
		Engine::Log log;
		return Platform::FontStack::LoadGame(GameFontFolder(), log);
	}();
	return font;
}
