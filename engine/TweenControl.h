#pragma once

#include "engine/TweenLoopType.h"
#include "engine/TweenManager.h"
#include "engine/TweenNode.h"
#include "engine/TweenTarget.h"

#include <functional>
#include <memory>
#include <utility>

namespace Engine {

// The settings and controls that tweens and sequences share, for the Tween and Sequence handles.
// A handle is a small weak reference: it stays safe to use after its tween ended (it then does
// nothing and reads inactive), and after the world is gone.
template <class Self>
class TweenControl {
public:
	// Whether the tween still exists: not yet completed, killed or dropped.
	bool IsActive() const { return Node() != nullptr; }
	// Whether it exists and is not paused.
	bool IsPlaying() const
	{
		const TweenNode *n = Node();
		return n && !n->paused && (!n->parent || !n->parent->paused);
	}
	// Whether it has started running (its delay is over and its start value taken).
	bool IsStarted() const
	{
		const TweenNode *n = Node();
		return n && n->Started();
	}
	// Length of one loop in seconds (0 once inactive).
	float Duration() const
	{
		const TweenNode *n = Node();
		return n ? static_cast<float>(n->LoopDuration()) : 0.0f;
	}

	// Waits this many seconds before starting; in a sequence the step starts that much later.
	Self &SetDelay(float seconds)
	{
		if (TweenNode *n = Node())
			n->delay = seconds > 0 ? seconds : 0;
		return self();
	}
	// Runs loops times (-1: forever), restarting or going back and forth.
	Self &SetLoops(int count, LoopType type = LoopType::Restart)
	{
		if (TweenNode *n = Node()) {
			n->loops = count < 0 ? -1 : (count == 0 ? 1 : count);
			n->loopType = type;
		}
		return self();
	}
	// Runs on unscaled real time (true) or game time (false, the default).
	Self &SetUpdate(bool unscaledTime)
	{
		if (TweenNode *n = Node())
			n->unscaled = unscaledTime;
		return self();
	}
	// Ties the tween to a target: it is dropped silently once that is gone, and killing or
	// completing the target's tweens reaches it.
	Self &SetTarget(TweenTarget target)
	{
		if (TweenNode *n = Node())
			n->target = std::move(target);
		return self();
	}
	// Called once when it starts running (after its delay).
	Self &OnStart(std::function<void()> callback)
	{
		if (TweenNode *n = Node())
			n->onStart = std::move(callback);
		return self();
	}
	// Called after every advance while it runs.
	Self &OnUpdate(std::function<void()> callback)
	{
		if (TweenNode *n = Node())
			n->onUpdate = std::move(callback);
		return self();
	}
	// Called once when it reaches its end (also through Complete); never when killed or dropped.
	// A step of a sequence calls it each time the sequence plays it to its end.
	Self &OnComplete(std::function<void()> callback)
	{
		if (TweenNode *n = Node())
			n->onComplete = std::move(callback);
		return self();
	}
	// Holds it where it is (a step of a sequence follows its sequence instead).
	Self &Pause()
	{
		if (TweenNode *n = Node(); n && !n->parent)
			n->paused = true;
		return self();
	}
	// Resumes it after Pause.
	Self &Play()
	{
		if (TweenNode *n = Node(); n && !n->parent)
			n->paused = false;
		return self();
	}
	// Jumps to the end, running the callbacks on the way, and ends it (a step of a sequence: nothing).
	void Complete()
	{
		if (TweenNode *n = Node(); n && !n->parent)
			manager->Complete(*n);
	}
	// Ends it without calling anything; with complete, completes it instead. A step of a sequence
	// is left out of its sequence from then on.
	void Kill(bool complete = false)
	{
		if (TweenNode *n = Node()) {
			if (complete && !n->parent)
				manager->Complete(*n);
			else
				manager->Kill(*n);
		}
	}

protected:
	TweenControl() = default;
	TweenControl(TweenManager &manager, TweenManager::Id id) : manager(&manager), life(manager.Watch()), id(id) {}

	// The node, or null once it ended or the world is gone.
	TweenNode *Node() const { return manager && !life.expired() ? manager->Find(id) : nullptr; }
	TweenManager *Manager() const { return manager && !life.expired() ? manager : nullptr; }

private:
	Self &self() { return static_cast<Self &>(*this); }

	TweenManager *manager = nullptr;
	std::weak_ptr<char> life;
	TweenManager::Id id;
};

}  // namespace Engine
