#pragma once

#include "engine/Component.h"
#include "engine/Time.h"

#include <functional>
#include <vector>

namespace Engine {

// Calls made a number of game seconds later on behalf of a component, ending with it.
class DelayedCalls {
public:
	explicit DelayedCalls(const Time &time) : time(time) {}

	// Schedules fn on behalf of owner after the given game seconds.
	DelayedCallHandle Add(Component &owner, std::function<void()> fn, float seconds);
	// Cancels one call; a stale handle does nothing.
	void Cancel(DelayedCallHandle handle);
	// Cancels every call of a component.
	void CancelAll(const Component &owner);
	// Whether the call is still waiting.
	bool IsPending(DelayedCallHandle handle) const;
	// Runs the calls that are due, in the order they fall due (then the order they were made).
	void RunDue();

private:
	struct Call {
		std::uint64_t id;
		const Component *owner;
		Handle<Component> ownerHandle;
		double dueAt;
		std::uint64_t madeInPhase;
		std::function<void()> fn;
	};

	const Time &time;
	std::vector<Call> calls;
	std::vector<Call> due;
	std::uint64_t nextId = 1;
};

}  // namespace Engine
