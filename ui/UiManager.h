#pragma once

#include "common/SceneSingleton.h"
#include "engine/Handle.h"

namespace Engine {
class Canvas;
}

namespace Game {

// Knows the main interface canvas under which windows are placed. Lives across scene changes.
class UiManager : public SceneSingleton<UiManager> {
public:
	// The interface canvas for windows; may be set in the scene, else found on first use.
	Engine::Handle<Engine::Canvas> mainCanvas;

	// The main canvas if it still exists, else the first canvas of the loaded scene objects (remembered).
	Engine::Canvas *MainCanvas();

protected:
	// Marks the manager to survive scene changes.
	void Init() override;
};

}  // namespace Game
