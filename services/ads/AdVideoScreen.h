#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Routine.h"

#include <functional>

namespace Engine {
class Object;
class Text;
}  // namespace Engine

namespace Game {

// The full-screen stand-in of a rewarded video: counts the seconds down, then shows its close control.
// Closing it reports once whether the countdown had run out; a screen ended without its close control
// (the application quitting) reports a video not watched.
class AdVideoScreen : public Engine::Component {
public:
	// The countdown's text and the close control (hidden until the countdown ends).
	Engine::Handle<Engine::Text> countdown;
	Engine::Handle<Engine::Object> closeControl;
	// Seconds counted down.
	int seconds = 5;
	// Told once when the screen closes: whether the video was watched to its end.
	std::function<void(bool watched)> onClosed;

	// Builds the screen on top of everything and starts the countdown.
	static AdVideoScreen &Show(Engine::World &world, int seconds, std::function<void(bool watched)> onClosed);
	// The close control's action: ends the video (watched only when the countdown is over).
	void Close();
	// Whether the countdown has run out.
	bool Watched() const { return watched; }

protected:
	void Start() override;
	void OnDestroy() override;

private:
	Engine::Routine Count();
	void Report(bool paid);
	bool watched = false;
	bool reported = false;
};

}  // namespace Game
