#pragma once

#include "tests/shell/ShellWorld.h"

#include "data/DataController.h"
#include "data/SaveManagerSafe.h"
#include "engine/AddressOpener.h"
#include "engine/Clock.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/FixedTextMetrics.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/Text.h"
#include "services/LinkOpener.h"
#include "shell/RateAppWindow.h"
#include "shell/RateManager.h"
#include "ui/Hyperlinks.h"
#include "ui/SceneLoader.h"
#include <functional>

// One day in clock ticks.
inline constexpr std::int64_t Day = 86400 * Engine::Clock::TicksPerSecond;

// The shell world on a fixed clock with the rate prompt active and one character unlocked; the
// addresses opened.
class RatePromptWorld : public GameTest::ShellWorld {
protected:
	RatePromptWorld()
	{
		world.GetClock().SetFixed(Engine::LocalDateTime{738000 * Day + 10 * 3600 * Engine::Clock::TicksPerSecond, 60});
		Data().charactersUnlocked = 1;
		Data().isRateManagerActive = true;
	}
	Game::RateAppWindow *Question() { return world.FindObjectOfType<Game::RateAppWindow>(); }
	// Starts the lobby and waits past the prompt's delay; whether it asked.
	bool LobbyAsks()
	{
		LoadLobby();
		Run(2.1);
		return Question() != nullptr;
	}
	const std::vector<std::string> &Opened() { return Engine::AddressOpener::Of(world).Opened(); }
};
