#pragma once

#include "engine/Tween.h"
#include "engine/TweenControl.h"

#include <functional>

namespace Engine {

class TweenSequenceNode;
class World;

// A handle to a sequence: tweens and callbacks on one timeline, with times in seconds from its start.
// Steps are added before it starts running (at the next tween update); each step takes its start
// value when the playhead reaches it, so it starts from whatever the steps before it left.
// Callbacks run when the playhead passes them going forward (not on the way back of a back-and-forth loop).
//   Engine::Sequence s = Engine::Sequence::Create(world);
//   s.Append(Engine::Tween::Scale(world, t, 1.2f, 0.1f)).Append(Engine::Tween::Scale(world, t, 1.0f, 0.05f));
class Sequence : public TweenControl<Sequence> {
public:
	// An empty handle: inactive, every call does nothing.
	Sequence() = default;
	// A new empty sequence of the world.
	static Sequence Create(World &world);

	// Adds a tween at the end of the timeline.
	Sequence &Append(const Tween &tween);
	// Adds a tween that runs alongside the tween added last (at its start time).
	Sequence &Join(const Tween &tween);
	// Adds a tween at a time from the start; it runs alongside whatever else is there.
	Sequence &Insert(float at, const Tween &tween);
	// Adds an empty wait at the end.
	Sequence &AppendInterval(float seconds);
	// Adds an empty wait at the start, moving everything later.
	Sequence &PrependInterval(float seconds);
	// Adds a callback at the end of the timeline.
	Sequence &AppendCallback(std::function<void()> callback);
	// Adds a callback at a time from the start.
	Sequence &InsertCallback(float at, std::function<void()> callback);

private:
	Sequence(TweenManager &manager, TweenManager::Id id) : TweenControl(manager, id) {}
	TweenSequenceNode *Timeline() const;
	// The node of a tween that may still become a step of this sequence, or null.
	TweenNode *StepNode(const Tween &tween) const;
};

// The name game code may use for a variable holding a sequence.
using SequenceHandle = Sequence;

}  // namespace Engine
