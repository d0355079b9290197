/*
 * Fades the screen with a temporary image under the main canvas. FadeScreen creates and sizes the
 * image, then starts the Fade routine on it, which sets the alpha frame by frame, calls the end
 * action and schedules the image's removal.
 */
#include "ui/Effects.h"

#include "engine/Routine.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiManager.h"

#include <algorithm>

namespace Game {

namespace {
// The colour and end action are taken by value because the routine goes on after FadeScreen has
// returned.
Engine::Routine Fade(Engine::Image &image, Engine::Color color, float fromAlpha, float toAlpha, float fadeTimeSeconds, std::function<void()> endAction)
{
	Engine::World &world = image.GetWorld();
	// The image can be destroyed between frames or by the end action, so it is looked up again
	// before each later use.
	Engine::Handle<Engine::Image> handle(image);
	image.color = color.WithAlpha(fromAlpha);
	// Progress is counted from the summed frame times, so rounding never costs the fade an extra frame.
	double elapsed = 0;
	for (;;) {
		// The end is tested before time is added, so the final alpha is set in one pass and the
		// end action runs in the next. With a 0.5 s fade and 0.1 s frames, the fifth pass reaches
		// full progress and the sixth finishes. The first condition also keeps a zero duration out
		// of the division below.
		if (fadeTimeSeconds <= 0 || elapsed + 1e-6 >= fadeTimeSeconds) {
			if (endAction)
				endAction();
			if (Engine::Image *shown = handle.Get())
				world.Destroy(shown->GetObject(), 0.5f);
			co_return;
		}
		elapsed += world.GetTime().deltaTime;
		const float progress = std::clamp(static_cast<float>(elapsed / fadeTimeSeconds), 0.0f, 1.0f);
		if (Engine::Image *shown = handle.Get())
			shown->color = color.WithAlpha(Engine::Lerp(fromAlpha, toAlpha, progress));
		co_await Engine::NextFrame{};
	}
}
}  // namespace

void Effects::FadeScreen(Engine::Color color, float fromAlpha, float toAlpha, float fadeTimeSeconds, std::function<void()> endAction)
{
	Engine::World &world = Engine::World::Current();
	Engine::Canvas *canvas = UiManager::Instance().MainCanvas();
	Engine::Object &object = world.CreateObject("FadeImage", canvas ? &canvas->GetObject() : nullptr);
	Engine::RectTransform &rect = Engine::RectTransform::Of(object);
	rect.SetAnchoredPosition({0, 0});
	// The screen's size in pixels, in the canvas's units.
	const float scale = canvas && canvas->ScaleFactor() > 0 ? canvas->ScaleFactor() : 1.0f;
	// With a scale factor of 2, a 1080 by 1920 screen needs an image of 540 by 960 units.
	rect.sizeDelta = {static_cast<float>(world.GetScreen().Width()) / scale, static_cast<float>(world.GetScreen().Height()) / scale};
	Engine::Image &image = object.AddComponent<Engine::Image>();
	image.StartRoutine(Fade(image, color, fromAlpha, toAlpha, fadeTimeSeconds, std::move(endAction)));
}

}  // namespace Game
