#include "ui/UiManager.h"

#include "engine/ui/Canvas.h"

namespace Game {

void UiManager::Init()
{
	GetObject().DontDestroyOnLoad();
}

Engine::Canvas *UiManager::MainCanvas()
{
	if (Engine::Canvas *canvas = mainCanvas.Get(); canvas && !canvas->GetObject().IsDestroyed())
		return canvas;
	mainCanvas.Reset();
	for (const auto &object : GetWorld().Objects()) {
		// Canvases that outlive scenes (the load screen's) are not the scene's.
		if (object->IsDestroyed() || !object->ActiveInHierarchy() || object->SurvivesLoad())
			continue;
		if (Engine::Canvas *canvas = object->GetComponent<Engine::Canvas>(); canvas && canvas->IsRoot()) {
			mainCanvas = canvas;
			return canvas;
		}
	}
	return nullptr;
}

}  // namespace Game
