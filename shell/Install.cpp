#include "shell/Install.h"

#include "game/GameContent.h"
#include "game/presentation/MatchScreenContent.h"
#include "progression/PresentationContent.h"
#include "shell/LobbyScene.h"

namespace Game {

void Install(Engine::World &world)
{
	GameContent::Register(world);
	// The match screen's, the results', the notices', the quit question's and the collection's templates.
	PresentationContent::Register(world);
	MatchScreenContent::RegisterGameScene(world);
	// The lobby's windows and its scene.
	LobbyScene::Register(world);
}

}  // namespace Game
