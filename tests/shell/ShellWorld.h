#pragma once

#include "tests/game/GameWorld.h"

#include "engine/Input.h"
#include "engine/ui/RectTransform.h"
#include "shell/Install.h"
#include "shell/LobbyController.h"
#include "shell/LobbyScene.h"

#include <string>

namespace GameTest {

// A game world with the whole game installed: the lobby and its windows, the results and the match.
class ShellWorld : public GameWorld {
protected:
	ShellWorld() : GameWorld(&Game::Install) {}

	// Builds the lobby now and runs its first frame.
	Game::LobbyController &LoadLobby()
	{
		world.Scenes().LoadNow(Game::LobbyScene::sceneName);
		world.Step(Frame);
		return *Game::LobbyController::Instance();
	}

	// The first live object of a name, or null.
	Engine::Object *Find(const std::string &name) const
	{
		for (const auto &object : world.Objects())
			if (!object->IsDestroyed() && object->Name() == name)
				return object.get();
		return nullptr;
	}

	// Taps the centre of a named interface object, as a finger would, and runs the two frames.
	void Tap(const std::string &name)
	{
		Engine::Object *object = Find(name);
		ASSERT_NE(object, nullptr) << name;
		const Engine::Vec2 at = Engine::RectTransform::Of(*object).ScreenCenter();
		world.GetInput().QueuePress(at);
		world.Step(Frame);
		world.GetInput().QueueRelease(at);
		world.Step(Frame);
	}

	// Log lines (of any level) containing the text.
	int Logged(const std::string &text) const { return world.GetLog().Count(text); }
};

}  // namespace GameTest
