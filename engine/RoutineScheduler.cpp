/*
 * Drives coroutines from the frame loop. Each started routine owns one slot, whose leaf is the
 * innermost coroutine to resume next. Awaiters record through Suspend what the leaf waits for, and
 * ResumeWaiting and ResumeEndOfFrame pass due slots to Resume, which runs them until they wait,
 * finish or are stopped. Finished slots are reused, and a generation number tells old handles from
 * new ones.
 */
#include "engine/RoutineScheduler.h"

namespace Engine {

namespace {
// A tick of slack so that a wait of exactly N frame times ends on the N-th frame.
constexpr double TimeSlack = 1e-6;

RoutineState &StateOf(Routine::Handle h)
{
	return *h.promise().state;
}
}  // namespace

// A nested routine hands over to its parent (or the parent to a new child) through the scheduler's
// loop in Resume rather than by resuming it from here: the web target has no tail calls, so a handover
// returned from await_suspend would not build there, and resuming inside would grow the stack.
void Routine::FinalAwaiter::await_suspend(Handle finished) noexcept
{
	promise_type &p = finished.promise();
	if (p.continuation) {
		p.state->leaf = p.continuation;
		p.state->handOver = true;
		return;
	}
	// With no parent to continue, the root has ended; Resume leaves its loop and releases the
	// slot.
	p.state->finished = true;
}

void Routine::await_suspend(Handle parent) noexcept
{
	RoutineState *state = parent.promise().state;
	// The child shares its parent's state, so a wait at any nesting depth is recorded in the same
	// slot.
	handle.promise().state = state;
	handle.promise().continuation = parent;
	state->leaf = handle;
	state->handOver = true;
}

void NextFrame::await_suspend(Routine::Handle h) const noexcept
{
	StateOf(h).scheduler->Suspend(StateOf(h), h, RoutineState::Wait::NextFrame);
}

void EndOfFrame::await_suspend(Routine::Handle h) const noexcept
{
	StateOf(h).scheduler->Suspend(StateOf(h), h, RoutineState::Wait::EndOfFrame);
}

void WaitSeconds::await_suspend(Routine::Handle h) const noexcept
{
	RoutineState &s = StateOf(h);
	s.scheduler->Suspend(s, h, RoutineState::Wait::Seconds, s.scheduler->Clock().time + seconds);
}

void WaitRealSeconds::await_suspend(Routine::Handle h) const noexcept
{
	RoutineState &s = StateOf(h);
	s.scheduler->Suspend(s, h, RoutineState::Wait::RealSeconds, s.scheduler->Clock().unscaledTime + seconds);
}

void SuspendOnCondition(Routine::Handle h, bool (*test)(void *), void *context) noexcept
{
	RoutineState &s = StateOf(h);
	s.scheduler->Suspend(s, h, RoutineState::Wait::Condition);
	s.test = test;
	s.context = context;
}

RoutineScheduler::~RoutineScheduler()
{
	StopEverything();
}

RoutineHandle RoutineScheduler::Start(Component &owner, Routine routine)
{
	Routine::Handle h = routine.Release();
	if (!h)
		return {};
	std::uint32_t index;
	if (!freeSlots.empty()) {
		index = freeSlots.back();
		freeSlots.pop_back();
	} else {
		index = static_cast<std::uint32_t>(states.size());
		states.push_back(std::make_unique<RoutineState>());
	}
	RoutineState &s = *states[index];
	// The generation must outlive the reset, or handles to the slot's earlier routines could match
	// again.
	const std::uint32_t generation = s.generation;
	s = RoutineState{};
	s.generation = generation;
	s.index = index;
	s.scheduler = this;
	s.owner = &owner;
	s.root = h;
	s.leaf = h;
	s.inUse = true;
	h.promise().state = &s;
	// Built before the first resume, because a routine that never waits is released inside Resume
	// and raises the generation; the caller then gets a handle that is already stale.
	const RoutineHandle handle{index, generation};
	Resume(s);
	return handle;
}

void RoutineScheduler::Resume(RoutineState &s)
{
	s.running = true;
	s.wait = RoutineState::Wait::None;
	s.test = nullptr;
	// When a parent awaits a child, leaf becomes the child and the loop runs it; when the child
	// ends, leaf is the parent again and the loop goes round once more. A real wait leaves
	// handOver false and ends the loop.
	do {
		s.handOver = false;
		s.leaf.resume();
	} while (s.handOver);
	s.running = false;
	if (s.finished || s.stopRequested)
		Release(s);
}

void RoutineScheduler::Release(RoutineState &s)
{
	if (!s.inUse)
		return;
	Routine::Handle root = s.root;
	s.root = {};
	s.inUse = false;
	s.owner = nullptr;
	// Zero is skipped on wraparound because it marks an empty handle.
	if (++s.generation == 0)
		s.generation = 1;
	// Destroying the root frame destroys the nested routines it holds.
	if (root)
		root.destroy();
	// The slot is offered for reuse only after the frame is destroyed, so a routine started by a
	// destructor in that frame cannot take it too early.
	freeSlots.push_back(s.index);
}

void RoutineScheduler::RequestStop(RoutineState &s)
{
	if (!s.inUse)
		return;
	// A coroutine's frame may not be destroyed while it is executing, so a routine that stops
	// itself is only flagged, and Resume releases it once it suspends.
	if (s.running)
		s.stopRequested = true;
	else
		Release(s);
}

void RoutineScheduler::Stop(RoutineHandle handle)
{
	if (IsRunning(handle))
		RequestStop(*states[handle.index]);
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const
{
	if (!handle || handle.index >= states.size())
		return false;
	const RoutineState &s = *states[handle.index];
	return s.inUse && s.generation == handle.generation && !s.stopRequested;
}

void RoutineScheduler::StopAll(const Component &owner)
{
	for (auto &s : states)
		if (s->inUse && s->owner == &owner)
			RequestStop(*s);
}

void RoutineScheduler::StopEverything()
{
	for (auto &s : states)
		if (s->inUse)
			RequestStop(*s);
}

int RoutineScheduler::Count() const
{
	int n = 0;
	for (const auto &s : states)
		n += s->inUse && !s->stopRequested;
	return n;
}

void RoutineScheduler::Suspend(RoutineState &s, co::coroutine_handle<> leaf, RoutineState::Wait wait, double wakeAt)
{
	s.leaf = leaf;
	s.wait = wait;
	s.wakeAt = wakeAt;
	s.waitFrame = time.frameCount;
	s.waitPhase = time.phase;
}

void RoutineScheduler::ResumeWaiting()
{
	// The count is fixed up front, so slots added by resumed routines are not visited in this
	// pass. The states are held by pointer, so references to them survive growth of the vector.
	const std::size_t count = states.size();
	for (std::size_t i = 0; i < count; ++i) {
		RoutineState &s = *states[i];
		// A wait recorded in this frame is skipped, which makes even a zero-second wait last until
		// the next frame.
		if (!s.inUse || s.running || s.stopRequested || s.waitFrame >= time.frameCount)
			continue;
		bool due = false;
		switch (s.wait) {
		case RoutineState::Wait::NextFrame: due = true; break;
		// Ten steps of 0.1 add up to 0.9999999999999999; the slack still ends a one-second wait on
		// the tenth.
		case RoutineState::Wait::Seconds: due = time.time + TimeSlack >= s.wakeAt; break;
		case RoutineState::Wait::RealSeconds: due = time.unscaledTime + TimeSlack >= s.wakeAt; break;
		case RoutineState::Wait::Condition: due = s.test && s.test(s.context); break;
		default: break;
		}
		if (due)
			Resume(s);
	}
}

void RoutineScheduler::ResumeEndOfFrame()
{
	const std::size_t count = states.size();
	for (std::size_t i = 0; i < count; ++i) {
		RoutineState &s = *states[i];
		// A routine that waits for the end of frame again during this pass records the current
		// phase, so it is not resumed until the phase has advanced.
		if (s.inUse && !s.running && !s.stopRequested && s.wait == RoutineState::Wait::EndOfFrame && s.waitPhase < time.phase)
			Resume(s);
	}
}

}  // namespace Engine
