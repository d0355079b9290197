/*
 * Plays tweens and callbacks along one timeline, turning each move in time into stops at the marks
 * on the way. Steps can be added only until the sequence starts; the first Seek past the delay
 * then sorts them and lists the marks. From there Seek works out the loop and position, SweepTo
 * walks the marks, and Visit brings the steps to each one. A callback may end the sequence midway,
 * so false travels back up and stops the walk.
 */
#include "engine/TweenSequenceNode.h"

#include "engine/Log.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine {

void TweenSequenceNode::Warn(const std::string &text) const
{
	log.Warning("Sequence: " + text);
}

// A null tween stands for an interval or callback, where only the sequence's own state matters. A
// forever loop is cut to one because Place adds the tween's total length, which would be infinite.
bool TweenSequenceNode::CanAdd(const char *what, TweenNode *tween)
{
	if (done)
		return false;
	if (started) {
		Warn(std::string("cannot ") + what + " once the sequence has started; ignored");
		return false;
	}
	if (!tween)
		return true;
	if (tween->parent) {
		Warn(std::string("cannot ") + what + " a tween that is already a step of a sequence; ignored");
		return false;
	}
	if (tween->Started()) {
		Warn(std::string("cannot ") + what + " a tween that is already running; ignored");
		return false;
	}
	if (tween->EffectiveLoops() < 0) {
		Warn("a step cannot loop forever; it runs once");
		tween->loops = 1;
	}
	return true;
}

bool TweenSequenceNode::Place(double at, TweenNode &tween)
{
	// Appending a 2-second tween to a 3-second timeline gives at 3 and duration 5; a 1-second
	// tween joined next also starts at 3 and leaves the duration at 5.
	steps.push_back({at, &tween, {}, false});
	tween.parent = this;
	lastStart = at;
	duration = std::max(duration, at + tween.TotalDuration());
	return true;
}

bool TweenSequenceNode::Append(TweenNode &tween)
{
	return CanAdd("append", &tween) && Place(duration, tween);
}

bool TweenSequenceNode::Join(TweenNode &tween)
{
	return CanAdd("join", &tween) && Place(lastStart, tween);
}

bool TweenSequenceNode::Insert(double at, TweenNode &tween)
{
	if (!CanAdd("insert", &tween))
		return false;
	if (!(at >= 0)) {
		Warn("a step cannot be inserted before the start; inserted at 0");
		at = 0;
	}
	return Place(at, tween);
}

bool TweenSequenceNode::AppendInterval(double seconds)
{
	if (!CanAdd("append an interval", nullptr))
		return false;
	if (!(seconds >= 0)) {
		Warn("an interval cannot be negative; ignored");
		return false;
	}
	duration += seconds;
	return true;
}

bool TweenSequenceNode::PrependInterval(double seconds)
{
	if (!CanAdd("prepend an interval", nullptr))
		return false;
	if (!(seconds >= 0)) {
		Warn("an interval cannot be negative; ignored");
		return false;
	}
	for (Step &s : steps)
		s.at += seconds;
	lastStart += seconds;
	duration += seconds;
	return true;
}

bool TweenSequenceNode::AppendCallback(std::function<void()> callback)
{
	return InsertCallback(duration, std::move(callback));
}

bool TweenSequenceNode::InsertCallback(double at, std::function<void()> callback)
{
	if (!CanAdd("add a callback", nullptr))
		return false;
	if (!callback) {
		Warn("an empty callback was ignored");
		return false;
	}
	if (!(at >= 0)) {
		Warn("a callback cannot be inserted before the start; inserted at 0");
		at = 0;
	}
	steps.push_back({at, nullptr, std::move(callback), false});
	// lastStart is left alone, so a Join after a callback still lines up with the last tween
	// placed.
	duration = std::max(duration, at);
	return true;
}

bool TweenSequenceNode::Animates(const TweenTarget &query) const
{
	if (target.Matches(query))
		return true;
	return std::any_of(steps.begin(), steps.end(), [&](const Step &s) { return s.tween && !s.tween->Done() && s.tween->Animates(query); });
}

void TweenSequenceNode::Kill()
{
	done = true;
	for (Step &s : steps)
		if (s.tween)
			s.tween->Kill();
}

void TweenSequenceNode::Prepare()
{
	// Visit stops at the first step beyond the playhead, so it needs this order; being stable, the
	// sort keeps steps with equal times in the order they were added.
	std::stable_sort(steps.begin(), steps.end(), [](const Step &a, const Step &b) { return a.at < b.at; });
	marks.clear();
	for (const Step &s : steps) {
		marks.push_back(s.at);
		if (s.tween)
			marks.push_back(s.at + s.tween->TotalDuration());
	}
	std::sort(marks.begin(), marks.end());
	marks.erase(std::unique(marks.begin(), marks.end()), marks.end());
}

void TweenSequenceNode::BeginPass(std::int64_t index)
{
	pass = index;
	passForward = loopType == LoopType::Restart || index % 2 == 0;
	for (Step &s : steps)
		s.passDone = false;
	// Minus infinity keeps a mark at 0 ahead of the playhead; starting from 0 would skip it.
	playhead = passForward ? -std::numeric_limits<double>::infinity() : duration;
}

bool TweenSequenceNode::Seek(double t, bool)
{
	if (done)
		return false;
	if (!started) {
		if (t + Slack < delay)
			return true;
		started = true;
		Prepare();
		BeginPass(0);
		if (!Call(onStart))
			return false;
	}
	const int n = EffectiveLoops();
	const double u = std::max(0.0, t - delay);
	std::int64_t targetPass = 0;
	double position = 0;
	if (!(duration > 0)) {
		targetPass = 0;
	} else if (n > 0 && u + Slack >= duration * n) {
		// Without this case the very end would floor into a loop past the last: three 2-second
		// loops at u 6 give 3, but the last index is 2.
		targetPass = n - 1;
		position = duration;
	} else {
		targetPass = static_cast<std::int64_t>(std::floor(u / duration));
		position = std::clamp(u - static_cast<double>(targetPass) * duration, 0.0, duration);
	}
	// One call can cross several loops, and each is played out in full: with 2-second loops, going
	// from pass 0 to u 5 finishes passes 0 and 1, then stops at position 1 of pass 2.
	while (pass < targetPass) {
		if (!SweepTo(passForward ? duration : 0))
			return false;
		BeginPass(pass + 1);
	}
	if (!SweepTo(passForward ? position : duration - position))
		return false;
	return Call(onUpdate);
}

bool TweenSequenceNode::SweepTo(double x)
{
	if (passForward) {
		for (const double m : marks) {
			if (m <= playhead)
				continue;
			if (m >= x)
				break;
			if (!Visit(m))
				return false;
			playhead = m;
		}
	} else {
		for (auto it = marks.rbegin(); it != marks.rend(); ++it) {
			const double m = *it;
			if (m >= playhead)
				continue;
			if (m <= x)
				break;
			if (!Visit(m))
				return false;
			playhead = m;
		}
	}
	if (!Visit(x))
		return false;
	playhead = x;
	return true;
}

bool TweenSequenceNode::Visit(double x)
{
	if (passForward) {
		// In time order: a step starting here takes what the steps before it left.
		for (Step &s : steps) {
			if (s.at > x + Slack)
				break;
			if (s.passDone)
				continue;
			// Set before the callback runs, so if the callback completes this sequence, the nested
			// Seek does not run it again.
			s.passDone = !s.tween;
			if (!s.tween) {
				s.callback();
				if (done)
					return false;
				continue;
			}
			TweenNode &step = *s.tween;
			if (step.Done() || !step.target.Alive()) {
				step.Kill();
				s.passDone = true;
				continue;
			}
			const double total = step.TotalDuration();
			const bool end = x + Slack >= s.at + total;
			// A step at 1 with total 2 gets 1.5 at x 2.5 and exactly 2 at x 3, then is skipped for
			// the rest of the pass.
			const bool live = step.Seek(end ? total : std::max(0.0, x - s.at), true);
			if (done)
				return false;
			if (!live || end) {
				s.passDone = true;
				if (live)
					step.ReachEnd();
				if (done)
					return false;
			}
		}
	} else {
		// Backward, in the same order as forward, so a back-and-forth pass mirrors the forward one
		// where steps overlap.
		for (Step &s : steps) {
			if (s.passDone || !s.tween)
				continue;
			TweenNode &step = *s.tween;
			if (step.Done() || !step.target.Alive()) {
				step.Kill();
				s.passDone = true;
				continue;
			}
			const double total = step.TotalDuration();
			// Going backward, a step is entered from its end: one at 1 with total 2 waits while x
			// is above 3, gets 1.5 at x 2.5, and 0 once x reaches 1.
			if (s.at + total < x - Slack)
				continue;
			const bool atStart = x <= s.at + Slack;
			const bool live = step.Seek(atStart ? 0 : std::min(total, x - s.at), false);
			if (done)
				return false;
			if (!live || atStart)
				s.passDone = true;
		}
	}
	return !done;
}

}  // namespace Engine
