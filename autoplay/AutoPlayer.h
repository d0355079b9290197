#pragma once

#include "autoplay/FlightTable.h"
#include "autoplay/Skill.h"
#include "engine/Handle.h"
#include "engine/Math.h"

#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace Engine {
class Object;
class Random;
class Transform;
class World;
}

namespace Game {
class BaseController;
class PlayerController;
}  // namespace Game

namespace Sim {

// An automatic player that plays a match as a person would, through the input layer only: it watches
// the hazards coming at its runner's slot, and taps, holds and releases the screen with a human
// reaction time. It knows how its runner jumps, glides and drops (the feel of the game: a
// FlightTable of the runner's own curves), notices a new hazard only a moment after it appears, and
// its hand acts a moment after it decides.
class AutoPlayer {
public:
	// How the player perceives and acts.
	using Settings = Skill;

	// Frames beyond the hand's delay within which a coming touch makes the player think about a jump.
	static constexpr int PlanAhead = 12;
	// Frames the player does not look again while nothing comes close.
	static constexpr int RestFrames = 2;
	// Where the player's finger touches the screen (pixels from the bottom left).
	static constexpr Engine::Vec2 TouchPoint{540, 700};

	AutoPlayer(Engine::World &world, float frameTime);
	// A player of a skill; one that draws from its own stream seeds it from seed (the run's seed).
	AutoPlayer(Engine::World &world, float frameTime, Settings settings, std::uint64_t seed = 1);
	~AutoPlayer();
	AutoPlayer(const AutoPlayer &) = delete;
	AutoPlayer &operator=(const AutoPlayer &) = delete;

	// Looks at the match and queues this frame's presses and releases; call before each frame.
	void BeforeFrame();
	// Forgets the last match (a new scene is loaded).
	void Reset();

private:
	// One hazard as the player sees it now.
	struct Seen {
		// Angle around the planet's centre from the slot (radians, counter-clockwise positive) and
		// the distance of its collider's centre from the planet's centre.
		float angle;
		float radius;
		// Its collider's radius once grown, plus the player's margin.
		float reach;
		// Multiples of the planet's rate it turns at in its present phase and in the other one.
		float speed[2];
		// Lengths of the two phases of a hazard that changes pace (0: it keeps one pace).
		float length[2];
		// Seconds left in the present phase.
		float left;
	};
	// A frame (from now) at which a hazard is close enough to touch the runner, and the runner's heights
	// (above its ground position) at which it would touch it then.
	struct Danger {
		int frame;
		float low;
		float high;
	};
	// What the player remembers of a hazard.
	struct Known {
		double firstSeen;
		// The creation serial of the transform it rides (0: none).
		std::uint64_t parent;
		double parentSince;
		std::uint64_t lastFrame;
		// A lapse: the player never notices this one.
		bool overlooked;
	};
	struct Action {
		std::uint64_t frame;
		bool press;
	};

	// Sees the hazards and works out where they will be over the horizon.
	void Look(const Game::PlayerController &runner, const Game::BaseController &match);
	// Notes a frame at which a hazard at an angle from the slot, at a distance from the centre, may touch the runner.
	void AddDanger(int frame, float angle, float radius, float reach);
	// How often, up to a frame, the runner would touch a hazard if it pressed pressAt frames from now
	// (negative: pressed that many frames ago; no press when noPress) and let go releaseAfter frames after.
	// Counting stops at enough.
	int Cost(int pressAt, int releaseAfter, bool noPress, int untilFrame, int enough) const;
	// The first frame at which a hazard would touch the runner standing on the ground, or -1.
	int FirstTouch() const;
	// Looks when there is something to choose, then chooses and schedules what to do next.
	void Decide(const Game::PlayerController &runner, const Game::BaseController &match);
	// Frames from now at which the hand does something decided now.
	int HandFrames();
	void Schedule(std::uint64_t frame, bool press);
	// Where the player's own draws come from: its stream, else the world's source.
	Engine::Random &Draws();

	Engine::World &world;
	float frameTime;
	Settings settings;
	// The skill's own random stream (null: the world's source).
	std::unique_ptr<Engine::Random> ownRandom;
	// How the runner flies, known once its match has begun.
	std::optional<FlightTable> motion;
	std::vector<Seen> seen;
	std::vector<Danger> dangers;
	// Objects still to look at while looking for hazards (kept to spare the allocations).
	std::vector<const Engine::Object *> scan;
	std::unordered_map<std::uint64_t, Known> known;
	std::deque<Action> actions;
	Engine::Handle<Engine::Object> runnerObject;
	// The runner's collider: its centre above the runner's feet and its radius; the slot's distance from the centre.
	float bodyHeight = 0.6f;
	float bodyRadius = 0.5f;
	float groundRadius = 5;
	// The jump under way: when it was pressed and when it lets go.
	bool jumping = false;
	std::uint64_t pressFrame = 0;
	std::uint64_t releaseFrame = 0;
	int restFrames = 0;
};

}  // namespace Sim
