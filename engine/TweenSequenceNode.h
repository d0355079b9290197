#pragma once

#include "engine/TweenNode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace Engine {

// A timeline of tweens and callbacks placed at times from its start. Steps take their start values
// when the playhead reaches them; callbacks run when the playhead passes them going forward.
class TweenSequenceNode : public TweenNode {
public:
	using TweenNode::TweenNode;

	// Places a tween at the end of the timeline.
	bool Append(TweenNode &tween);
	// Places a tween at the start time of the tween placed last, to run alongside it.
	bool Join(TweenNode &tween);
	// Places a tween at a time from the start.
	bool Insert(double at, TweenNode &tween);
	// Lengthens the timeline by an empty wait.
	bool AppendInterval(double seconds);
	// Moves everything later by an empty wait at the start.
	bool PrependInterval(double seconds);
	// Places a callback at the end of the timeline.
	bool AppendCallback(std::function<void()> callback);
	// Places a callback at a time from the start.
	bool InsertCallback(double at, std::function<void()> callback);

	// The end of the last step or interval: one loop.
	double LoopDuration() const override { return duration; }
	// Whether its own target or a live step's target is query.
	bool Animates(const TweenTarget &query) const override;
	// Steps added so far, callbacks included.
	std::size_t StepCount() const override { return steps.size(); }
	// Step i's tween, or null for a callback step.
	TweenNode *StepTween(std::size_t i) const override { return steps[i].tween; }
	// Ends it and every step, calling nothing.
	void Kill() override;
	// Moves the playhead to time t, through every loop passed on the way (as a sequence on its own).
	bool Seek(double t, bool forward) override;

protected:
	std::int64_t CurrentLoop() const override { return pass; }

private:
	struct Step {
		double at = 0;
		// Either a tween or a callback.
		TweenNode *tween = nullptr;
		std::function<void()> callback;
		// Already brought to its far end (or run, for a callback) in this pass.
		bool passDone = false;
	};

	bool CanAdd(const char *what, TweenNode *tween);
	bool Place(double at, TweenNode &tween);
	// Sorts the steps by time and lists every time where something starts, ends or is called.
	void Prepare();
	void BeginPass(std::int64_t index);
	// Moves the playhead to x within this pass, stopping at every mark on the way.
	bool SweepTo(double x);
	// Brings every step to the playhead at x.
	bool Visit(double x);
	void Warn(const std::string &text) const;

	std::vector<Step> steps;
	std::vector<double> marks;
	double duration = 0;
	double lastStart = 0;
	std::int64_t pass = 0;
	bool passForward = true;
	double playhead = 0;
};

}  // namespace Engine
