#pragma once

#include "engine/TweenLoopType.h"
#include "engine/TweenTarget.h"

#include <cstddef>
#include <cstdint>
#include <functional>

namespace Engine {

class Log;

// The state of one tween or sequence, owned by the TweenManager. Game code reaches it through the
// Tween and Sequence handles; this is the shared part: timing, loops, callbacks and life.
class TweenNode {
public:
	// Times closer than this count as equal, so sums of frame times land on the marks they aim at.
	static constexpr double Slack = 1e-6;

	explicit TweenNode(Log &log) : log(log) {}
	virtual ~TweenNode() = default;
	TweenNode(const TweenNode &) = delete;
	TweenNode &operator=(const TweenNode &) = delete;

	// What it acts on; when that is gone it is dropped without another call.
	TweenTarget target;
	// Seconds before it starts (and takes its start value).
	float delay = 0;
	// Number of loops; -1 loops forever.
	int loops = 1;
	LoopType loopType = LoopType::Restart;
	// Runs on unscaled real time instead of game time (on its own only; a step follows its sequence).
	bool unscaled = false;
	// A paused node keeps its place (its delay included) until played again.
	bool paused = false;
	// Called once when it starts running, after every advance, and once at its very end.
	std::function<void()> onStart;
	std::function<void()> onUpdate;
	std::function<void()> onComplete;
	// The sequence it is a step of, or null when it runs on its own.
	TweenNode *parent = nullptr;
	// Its place in the manager, for the handles.
	std::uint32_t slot = 0;

	// Length of one loop in seconds.
	virtual double LoopDuration() const = 0;
	// Whether it, or a step of it, acts on query.
	virtual bool Animates(const TweenTarget &query) const { return target.Matches(query); }
	// Steps owned by this node (sequences), for the manager's bookkeeping.
	virtual std::size_t StepCount() const { return 0; }
	// Step i's tween, or null for a callback step.
	virtual TweenNode *StepTween(std::size_t) const { return nullptr; }

	// The loop count in effect: a zero-length node has one loop; -1 for forever.
	int EffectiveLoops() const;
	// Delay plus every loop; infinity when it loops forever.
	double TotalDuration() const;
	// Whether it has started running (its start value taken).
	bool Started() const { return started; }
	// Whether it has ended: completed, killed or dropped. A node that is done does nothing more.
	bool Done() const { return done; }
	// Seconds run on its own so far, delay included.
	double Elapsed() const { return elapsed; }

	// Runs on its own: advances by seconds (nothing while paused). Drops itself when its target is gone.
	void Tick(double seconds);
	// Jumps to the end, running the callbacks on the way, as if the remaining time passed at once;
	// a node looping forever ends with the loop it is in.
	void Finish();
	// Ends it without calling anything (with its steps).
	virtual void Kill() { done = true; }

	// As a step of a sequence: brings it to local time t (its delay included), forward or, in a
	// back-and-forth sequence's backward loop, backward. Returns false once the node is done.
	virtual bool Seek(double t, bool forward) = 0;
	// As a step: the sequence reached its end in a forward pass; runs its completion callback.
	bool ReachEnd();

protected:
	// The loop it is in, for ending a forever loop.
	virtual std::int64_t CurrentLoop() const;
	// Calls a callback slot if set, safe against the callback replacing it; false once the node is done.
	bool Call(std::function<void()> &slot);
	// Ends it, running onComplete.
	void CompleteNow();

	Log &log;
	double elapsed = 0;
	bool started = false;
	bool done = false;
};

}  // namespace Engine
