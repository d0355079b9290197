#pragma once

#include "engine/Handle.h"
#include "ui/Window.h"

#include <string>

namespace Engine {
class Button;
class Object;
class Text;
}  // namespace Engine

namespace Game {

// The end of an endless run: the time the runner survived, the best time and whether this run set it.
// Nothing is banked (the mode keeps no score); continue goes back to the lobby, where the mode is kept.
class EndlessResults : public Window {
public:
	// The time survived, as minutes and seconds.
	Engine::Handle<Engine::Text> survivedText;
	// The best time.
	Engine::Handle<Engine::Text> bestText;
	// Shown when this run is the best.
	Engine::Handle<Engine::Object> newRecord;
	// Grows in a moment after the window, so that a tap meant for the runner does not skip the screen.
	Engine::Handle<Engine::Object> continueButton;

	// Seconds before the continue control grows in, and how long it grows.
	static constexpr float ContinueDelay = 1.0f;
	static constexpr float ContinueGrowTime = 0.3f;

	// The open endless results, or null.
	static EndlessResults *Instance();
	// Fills the window: the run's time, the best time and whether the run set it.
	void Show(double survivedSeconds, double bestSeconds, bool newBest);
	// The continue control's action: back to the lobby (once).
	void Continue();
	// Closed another way (the back key): back to the lobby all the same, never left in an ended run.
	void OnClose() override { Continue(); }
	// The continue control once it takes a tap (grown in, not yet pressed), else null.
	static Engine::Button *ShownContinueButton();
	// A time as minutes and whole seconds ("0:38", "12:05"), rounded down.
	static std::string TimeText(double seconds);

protected:
	void Awake() override;

private:
	bool continued = false;
};

}  // namespace Game
