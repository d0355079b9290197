#pragma once

#include <string>

namespace Engine {
class World;
}

namespace Game {

// The "Lobby" scene: the camera and backdrop, the nine-place character carousel and its drag area, the
// top bar (coins, settings), the progress preview with the next reward's panel, the mode switch, the
// play and collection buttons, the notification markers, the locked warning, the rate manager, the
// back key, the audio hub and the lobby's controller. The interface and the world's sizes come from
// the layout record "LobbyCanvas", whose controls name the controller's actions.
class LobbyScene {
public:
	static inline const std::string sceneName = "Lobby";
	// Places on the carousel ring.
	static constexpr int PlaceCount = 9;
	// The skin collection's registered template.
	static constexpr const char *CharacterInfoTemplate = "CharacterInfoWindow";
	// The free gift's registered template.
	static constexpr const char *FreeGiftTemplate = "FreeGiftPopup";
	// The layout record of the lobby's interface.
	static constexpr const char *CanvasLayout = "LobbyCanvas";
	// Actions the lobby's record names on its controls: play, and the mode switch's step (the argument).
	static constexpr const char *PlayAction = "Play";
	static constexpr const char *SwitchModeAction = "SwitchNextMode";

	// Registers the scene and the shell's templates with the world; throws a ContentError when a
	// record names an action its screen does not know or holds a bad value.
	static void Register(Engine::World &world);
	// Builds the scene's objects (the scene builder).
	static void Build(Engine::World &world);
};

}  // namespace Game
