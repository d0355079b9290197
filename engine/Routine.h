#pragma once

#include "engine/Coroutine.h"

#include <cstdint>
#include <exception>
#include <type_traits>
#include <utility>

namespace Engine {

struct RoutineState;

// A timed routine: a coroutine that waits for frames, seconds or conditions.
// Start one with Component::StartRoutine; co_await another Routine to run it nested.
class Routine {
public:
	struct promise_type;
	using Handle = co::coroutine_handle<promise_type>;

	// Resumes the parent routine when a nested one finishes.
	struct FinalAwaiter {
		bool await_ready() const noexcept { return false; }
		void await_suspend(Handle finished) noexcept;
		void await_resume() const noexcept {}
	};

	struct promise_type {
		RoutineState *state = nullptr;
		co::coroutine_handle<> continuation;

		Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
		co::suspend_always initial_suspend() noexcept { return {}; }
		FinalAwaiter final_suspend() noexcept { return {}; }
		void return_void() {}
		// Routines must not throw: an escaping exception is a programming error.
		void unhandled_exception() { std::terminate(); }
	};

	Routine() = default;
	explicit Routine(Handle h) : handle(h) {}
	Routine(Routine &&other) noexcept : handle(std::exchange(other.handle, {})) {}
	Routine &operator=(Routine &&other) noexcept
	{
		if (this != &other) {
			Reset();
			handle = std::exchange(other.handle, {});
		}
		return *this;
	}
	Routine(const Routine &) = delete;
	Routine &operator=(const Routine &) = delete;
	// Safe to run twice on the same object (g++ 12 may destroy a co_await temporary twice).
	~Routine() { Reset(); }

	// Awaiting a routine runs it nested: the awaiting routine goes on when it ends.
	bool await_ready() const noexcept { return !handle || handle.done(); }
	void await_suspend(Handle parent) noexcept;
	void await_resume() const noexcept {}

	// Gives up ownership of the coroutine frame (to the scheduler).
	Handle Release() { return std::exchange(handle, {}); }
	bool Valid() const { return static_cast<bool>(handle); }

private:
	void Reset()
	{
		if (handle)
			handle.destroy();
		handle = {};
	}

	Handle handle;
};

// Identifies a started routine; stopping through a stale handle does nothing.
struct RoutineHandle {
	std::uint32_t index = 0;
	std::uint32_t generation = 0;
	bool operator==(const RoutineHandle &) const = default;
	explicit operator bool() const { return generation != 0; }
};

// Waits until the next frame's routine phase.
struct NextFrame {
	bool await_ready() const noexcept { return false; }
	void await_suspend(Routine::Handle h) const noexcept;
	void await_resume() const noexcept {}
};

// Waits until the end of the current frame (after tweens); one step per frame when repeated.
struct EndOfFrame {
	bool await_ready() const noexcept { return false; }
	void await_suspend(Routine::Handle h) const noexcept;
	void await_resume() const noexcept {}
};

// Waits a number of game seconds (scaled time); at least until the next frame.
struct WaitSeconds {
	double seconds;
	explicit WaitSeconds(double s) : seconds(s) {}
	bool await_ready() const noexcept { return false; }
	void await_suspend(Routine::Handle h) const noexcept;
	void await_resume() const noexcept {}
};

// Waits a number of seconds of unscaled real time; at least until the next frame.
struct WaitRealSeconds {
	double seconds;
	explicit WaitRealSeconds(double s) : seconds(s) {}
	bool await_ready() const noexcept { return false; }
	void await_suspend(Routine::Handle h) const noexcept;
	void await_resume() const noexcept {}
};

// Registers a suspended routine's condition with its scheduler.
void SuspendOnCondition(Routine::Handle h, bool (*test)(void *), void *context) noexcept;

// Waits until a condition holds: tested at once, then once per frame.
// g++ 12 destroys temporaries of a suspending co_await expression twice, so the condition must be
// trivially destructible: capture this, references or plain values, and keep handles, strings or
// functions in the routine's own locals (capture those by reference).
template <class F>
struct WaitUntil {
	static_assert(std::is_trivially_destructible_v<F>, "a WaitUntil condition may capture only this, references and plain values; keep the rest in locals");
	F condition;
	explicit WaitUntil(F f) : condition(std::move(f)) {}
	bool await_ready() { return static_cast<bool>(condition()); }
	void await_suspend(Routine::Handle h) noexcept
	{
		SuspendOnCondition(
			h, [](void *self) { return static_cast<bool>(static_cast<WaitUntil *>(self)->condition()); }, this);
	}
	void await_resume() const noexcept {}
};

// Waits while a condition holds: tested at once, then once per frame.
template <class F>
auto WaitWhile(F f)
{
	return WaitUntil([f = std::move(f)]() mutable { return !f(); });
}

}  // namespace Engine
