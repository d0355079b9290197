#pragma once

#include "engine/Handle.h"
#include "engine/TweenTarget.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

class Log;
class TweenNode;
struct Time;

// Runs every tween and sequence of the world. Tweens belong to no scene: they run on across scene
// loads until they end, are killed, or their target is gone.
class TweenManager {
public:
	// Where a tween lives in the manager; a stale id (its tween ended) finds nothing.
	struct Id {
		std::uint32_t slot = 0;
		std::uint32_t generation = 0;
	};

	TweenManager(const Time &time, Log &log);
	~TweenManager();
	TweenManager(const TweenManager &) = delete;
	TweenManager &operator=(const TweenManager &) = delete;

	// Advances every running tween by the frame's game seconds (unscaled ones by the frame's real seconds).
	void Update(float deltaTime);
	// Kills every tween, calling nothing.
	void KillAll();
	// Kills every tween and sequence that acts on target (for an object: also on its transform and
	// components); with complete, they first jump to their ends, running their callbacks. Returns how many.
	int Kill(const TweenTarget &target, bool complete = false);
	// Completes every tween and sequence that acts on target, running their callbacks. Returns how many.
	int Complete(const TweenTarget &target);
	// Whether a live tween or sequence acts on target.
	bool IsTweening(const TweenTarget &target) const;
	// Live tweens and sequences running on their own (steps of sequences not counted).
	std::size_t ActiveCount() const;
	// Makes room for count tweens, so that making them later does not grow the tables.
	void Reserve(std::size_t count);

private:
	// The handles reach the nodes through the calls below.
	template <class>
	friend class TweenControl;
	friend class Tween;
	friend class Sequence;

	struct Slot {
		std::unique_ptr<TweenNode> node;
		std::uint32_t generation = 1;
	};

	// Takes a new tween or sequence and runs it from the next tween update on.
	Id Add(std::unique_ptr<TweenNode> node);
	// The live node with this id, or null once it ended.
	TweenNode *Find(Id id) const;
	// The id of a node held here.
	Id IdOf(const TweenNode &node) const;
	// Jumps a node to its end, running its callbacks.
	void Complete(TweenNode &node);
	// Ends a node without calling anything.
	void Kill(TweenNode &node);
	// Says that a node is now a step of a sequence and no longer runs on its own.
	void Adopted(TweenNode &node);
	Log &GetLog() const { return log; }
	// The liveness token of the manager (for handles that may outlive the world).
	std::weak_ptr<char> Watch() const { return lifetime.Watch(); }

	// Counts nested runs of callbacks: nodes are freed only when no callback is on the stack.
	class Busy;

	// Frees ended nodes unless a callback is running.
	void Tidy();
	void Free(std::uint32_t slot);
	// Collects the live top-level nodes that act on target into matches.
	void Collect(const TweenTarget &target);

	const Time &time;
	Log &log;
	std::vector<Slot> slots;
	std::vector<std::uint32_t> freeSlots;
	// Top-level nodes in the order they were made.
	std::vector<std::uint32_t> running;
	std::vector<Id> matches;
	int busy = 0;
	bool untidy = false;
	Lifetime lifetime;
};

}  // namespace Engine
