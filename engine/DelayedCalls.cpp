/*
 * Keeps waiting calls in one list; RunDue moves those that are due to a second list, sorts them
 * and calls them from there, so a running call may add or cancel others without upsetting the
 * loop.
 */
#include "engine/DelayedCalls.h"

#include <algorithm>

namespace Engine {

DelayedCallHandle DelayedCalls::Add(Component &owner, std::function<void()> fn, float seconds)
{
	const std::uint64_t id = nextId++;
	calls.push_back({id, &owner, Handle<Component>(owner), time.time + std::max(0.0f, seconds), time.phase, std::move(fn)});
	return {id};
}

void DelayedCalls::Cancel(DelayedCallHandle handle)
{
	std::erase_if(calls, [&](const Call &c) { return c.id == handle.id; });
	for (Call &c : due)
		if (c.id == handle.id)
			c.fn = nullptr;
}

void DelayedCalls::CancelAll(const Component &owner)
{
	std::erase_if(calls, [&](const Call &c) { return c.owner == &owner; });
	for (Call &c : due)
		if (c.owner == &owner)
			c.fn = nullptr;
}

bool DelayedCalls::IsPending(DelayedCallHandle handle) const
{
	return std::any_of(calls.begin(), calls.end(), [&](const Call &c) { return c.id == handle.id; });
}

void DelayedCalls::RunDue()
{
	constexpr double slack = 1e-6;
	due.clear();
	for (auto it = calls.begin(); it != calls.end();) {
		// A call waits for a later phase than the one it was made in, even with zero seconds. The
		// slack lets a time that misses dueAt by rounding still count.
		if (it->madeInPhase < time.phase && time.time + slack >= it->dueAt) {
			due.push_back(std::move(*it));
			it = calls.erase(it);
		} else
			++it;
	}
	std::stable_sort(due.begin(), due.end(), [](const Call &a, const Call &b) { return a.dueAt < b.dueAt; });
	// A call may cancel a later one of this batch; Cancel clears its function.
	for (std::size_t i = 0; i < due.size(); ++i) {
		if (!due[i].fn || !due[i].ownerHandle)
			continue;
		// Moved out first, so a call that cancels itself clears only the emptied slot, not the
		// function being run.
		auto fn = std::move(due[i].fn);
		fn();
	}
	due.clear();
}

}  // namespace Engine
