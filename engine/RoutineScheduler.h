#pragma once

#include "engine/Routine.h"
#include "engine/Time.h"

#include <memory>
#include <vector>

namespace Engine {

class Component;
class RoutineScheduler;

// One started routine: its coroutine stack, its owner and what it waits for.
struct RoutineState {
	enum class Wait { None, NextFrame, EndOfFrame, Seconds, RealSeconds, Condition };

	RoutineScheduler *scheduler = nullptr;
	Component *owner = nullptr;
	Routine::Handle root;
	co::coroutine_handle<> leaf;
	Wait wait = Wait::None;
	double wakeAt = 0;
	std::uint64_t waitFrame = 0;
	std::uint64_t waitPhase = 0;
	bool (*test)(void *) = nullptr;
	void *context = nullptr;
	std::uint32_t index = 0;
	std::uint32_t generation = 1;
	bool inUse = false;
	bool running = false;
	bool stopRequested = false;
	bool finished = false;
	// Set when the running leaf suspended to let its parent or a new child run next.
	bool handOver = false;
};

// Runs the world's timed routines: starts them, resumes them in their frame phases, stops them.
class RoutineScheduler {
public:
	explicit RoutineScheduler(const Time &time) : time(time) {}
	~RoutineScheduler();
	RoutineScheduler(const RoutineScheduler &) = delete;
	RoutineScheduler &operator=(const RoutineScheduler &) = delete;

	// Runs the routine at once up to its first wait; it then belongs to owner.
	RoutineHandle Start(Component &owner, Routine routine);
	// Stops one routine; a stale handle does nothing.
	void Stop(RoutineHandle handle);
	// Whether the routine is still running.
	bool IsRunning(RoutineHandle handle) const;
	// Stops every routine of a component.
	void StopAll(const Component &owner);
	// Stops every routine.
	void StopEverything();
	// How many routines are running.
	int Count() const;

	// Resumes routines waiting for the next frame, for seconds, or for a condition that now holds.
	void ResumeWaiting();
	// Resumes routines waiting for the end of the frame.
	void ResumeEndOfFrame();

	// Called by the awaiters: records what the suspended routine waits for.
	void Suspend(RoutineState &state, co::coroutine_handle<> leaf, RoutineState::Wait wait, double wakeAt = 0);
	const Time &Clock() const { return time; }

private:
	void Resume(RoutineState &state);
	void Release(RoutineState &state);
	void RequestStop(RoutineState &state);

	const Time &time;
	std::vector<std::unique_ptr<RoutineState>> states;
	std::vector<std::uint32_t> freeSlots;
};

}  // namespace Engine
