/*
 * Advances a node that runs on its own and ends it. Tick adds time and Finish jumps ahead; both
 * hand the new time to the subclass's Seek and complete the node only if Seek reports it still
 * live. A step's time comes from its sequence instead, through Seek and ReachEnd.
 */
#include "engine/TweenNode.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

namespace Engine {

int TweenNode::EffectiveLoops() const
{
	if (!(LoopDuration() > 0))
		return 1;
	return loops < 0 ? -1 : std::max(1, loops);
}

double TweenNode::TotalDuration() const
{
	const int n = EffectiveLoops();
	if (n < 0)
		return std::numeric_limits<double>::infinity();
	return delay + std::max(0.0, LoopDuration()) * n;
}

std::int64_t TweenNode::CurrentLoop() const
{
	const double length = LoopDuration();
	const double u = elapsed - delay;
	if (!(length > 0) || u <= 0)
		return 0;
	return static_cast<std::int64_t>(std::floor(u / length));
}

void TweenNode::Tick(double seconds)
{
	if (done || paused)
		return;
	if (!target.Alive()) {
		Kill();
		return;
	}
	elapsed += seconds;
	const double total = TotalDuration();
	const bool end = elapsed + Slack >= total;
	if (end)
		elapsed = total;
	if (Seek(elapsed, true) && end)
		CompleteNow();
}

void TweenNode::Finish()
{
	if (done)
		return;
	if (!target.Alive()) {
		Kill();
		return;
	}
	// A forever loop has no end to jump to, so it is capped at its present loop: with 2-second
	// loops, no delay and elapsed 5, loops becomes 3 and the end 6.
	if (EffectiveLoops() < 0)
		loops = static_cast<int>(std::min<std::int64_t>(CurrentLoop() + 1, INT_MAX));
	elapsed = TotalDuration();
	if (Seek(elapsed, true))
		CompleteNow();
}

bool TweenNode::ReachEnd()
{
	return Call(onComplete);
}

bool TweenNode::Call(std::function<void()> &slot)
{
	if (slot && !done) {
		// Moved out for the call, so the callback may replace or clear its own slot safely.
		std::function<void()> fn = std::move(slot);
		slot = nullptr;
		fn();
		if (!slot)
			slot = std::move(fn);
	}
	return !done;
}

void TweenNode::CompleteNow()
{
	// Done is set before the callback runs, so completing or killing this node from inside it does
	// nothing more.
	Kill();
	if (onComplete) {
		std::function<void()> fn = std::move(onComplete);
		onComplete = nullptr;
		fn();
	}
}

}  // namespace Engine
