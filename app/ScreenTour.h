#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {
class World;
}

namespace App {

// A walk through every screen a player meets, for looking at each one on a screen of any shape: from
// the lobby it opens each lobby window (settings with its flag grid and language panel, the skin
// collection's views, the reveal, the free gift, the video stand-in, a notice, the rate prompt, the quit
// question), then goes through the search into a match (its controls tip, the match, a kill banner, the
// quit question), waits for the results and the "unlocked" view, returns to the lobby through its load
// screen, and plays an endless match to its end window. Nobody plays: the runner stands still. A host calls
// Tick once per frame after the world's step and looks at the screen whenever Ready holds, then calls
// Next. It acts on the game as a player would (the gift is taken, a milestone's view wears its skin),
// so it belongs on a fresh profile.
class ScreenTour {
public:
	explicit ScreenTour(Engine::World &world);

	// Moves the game on toward the current stop.
	void Tick();
	// The current stop's name (empty once the tour is over).
	const std::string &Stop() const;
	// The current stop is on screen and has settled (or could not be reached in time: see Missed). Game
	// time stands still from then until Next, so the screen stays as it was.
	bool Ready() const { return ready; }
	// The current stop did not come within its time; it is Ready so that the tour goes on.
	bool Missed() const { return missed; }
	// Goes on to the next stop.
	void Next();
	bool Done() const { return index >= stops.size(); }
	// The tour waits for the match to move on, and a host may run several steps per frame meanwhile.
	bool Hurried() const;

private:
	struct Step {
		std::string name;
		// Puts the game on the way to the stop (run once, in the first Tick of the stop).
		std::function<void()> enter;
		// Whether the stop is on screen.
		std::function<bool()> reached;
		// Seconds to wait once reached (animations settling), and at most before it counts as missed.
		double settle = 0.6;
		double timeout = 20;
		bool hurry = false;
	};
	static std::vector<Step> Plan(Engine::World &world);

	Engine::World &world;
	std::vector<Step> stops;
	std::size_t index = 0;
	bool entered = false;
	bool ready = false;
	bool missed = false;
	double enteredAt = 0;
	double reachedAt = -1;
	float heldTimeScale = 1;
};

}  // namespace App
