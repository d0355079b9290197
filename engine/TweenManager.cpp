#include "engine/TweenManager.h"

#include "engine/Time.h"
#include "engine/TweenNode.h"

namespace Engine {

// Holds off freeing nodes while callbacks run: a callback may end any tween, its own included.
class TweenManager::Busy {
public:
	explicit Busy(TweenManager &manager) : manager(manager) { ++manager.busy; }
	~Busy()
	{
		if (--manager.busy == 0 && manager.untidy)
			manager.Tidy();
	}
	Busy(const Busy &) = delete;
	Busy &operator=(const Busy &) = delete;

private:
	TweenManager &manager;
};

TweenManager::TweenManager(const Time &time, Log &log) : time(time), log(log) {}

TweenManager::~TweenManager() = default;

void TweenManager::Update(float deltaTime)
{
	Busy busyNow(*this);
	// Tweens made by callbacks during this update start with the next one.
	const std::size_t count = running.size();
	for (std::size_t i = 0; i < count; ++i) {
		TweenNode *node = slots[running[i]].node.get();
		if (!node || node->Done() || node->parent)
			continue;
		node->Tick(node->unscaled ? time.unscaledDeltaTime : deltaTime);
		// Only a tween that ended leaves the running list; adopting one into a sequence and the
		// manager's kills mark the list themselves.
		if (node->Done())
			untidy = true;
	}
}

void TweenManager::KillAll()
{
	for (Slot &s : slots)
		if (s.node)
			s.node->Kill();
	untidy = true;
	if (busy == 0)
		Tidy();
}

int TweenManager::Kill(const TweenTarget &target, bool complete)
{
	Busy busyNow(*this);
	// Callbacks run by completing may kill by target again: each call keeps to its own part of matches.
	const std::size_t first = matches.size();
	Collect(target);
	const std::size_t last = matches.size();
	int count = 0;
	for (std::size_t i = first; i < last; ++i) {
		TweenNode *node = Find(matches[i]);
		if (!node)
			continue;
		++count;
		if (complete)
			node->Finish();
		node->Kill();
	}
	matches.resize(first);
	untidy = true;
	return count;
}

int TweenManager::Complete(const TweenTarget &target)
{
	return Kill(target, true);
}

bool TweenManager::IsTweening(const TweenTarget &target) const
{
	if (!target.IsLinked() || !target.Alive())
		return false;
	for (const std::uint32_t s : running) {
		const TweenNode *node = slots[s].node.get();
		if (node && !node->Done() && !node->parent && node->Animates(target))
			return true;
	}
	return false;
}

std::size_t TweenManager::ActiveCount() const
{
	std::size_t count = 0;
	for (const std::uint32_t s : running) {
		const TweenNode *node = slots[s].node.get();
		if (node && !node->Done() && !node->parent)
			++count;
	}
	return count;
}

void TweenManager::Reserve(std::size_t count)
{
	slots.reserve(count);
	freeSlots.reserve(count);
	running.reserve(count);
}

TweenManager::Id TweenManager::Add(std::unique_ptr<TweenNode> node)
{
	std::uint32_t s = 0;
	if (!freeSlots.empty()) {
		s = freeSlots.back();
		freeSlots.pop_back();
	} else {
		s = static_cast<std::uint32_t>(slots.size());
		slots.emplace_back();
		// Freeing never has to grow the free list.
		if (freeSlots.capacity() < slots.capacity())
			freeSlots.reserve(slots.capacity());
	}
	node->slot = s;
	slots[s].node = std::move(node);
	running.push_back(s);
	return {s, slots[s].generation};
}

TweenNode *TweenManager::Find(Id id) const
{
	if (id.slot >= slots.size() || slots[id.slot].generation != id.generation)
		return nullptr;
	TweenNode *node = slots[id.slot].node.get();
	return node && !node->Done() ? node : nullptr;
}

TweenManager::Id TweenManager::IdOf(const TweenNode &node) const
{
	return {node.slot, slots[node.slot].generation};
}

void TweenManager::Complete(TweenNode &node)
{
	Busy busyNow(*this);
	node.Finish();
	untidy = true;
}

void TweenManager::Kill(TweenNode &node)
{
	node.Kill();
	untidy = true;
	if (busy == 0)
		Tidy();
}

void TweenManager::Adopted(TweenNode &)
{
	untidy = true;
	if (busy == 0)
		Tidy();
}

void TweenManager::Collect(const TweenTarget &target)
{
	if (!target.IsLinked() || !target.Alive())
		return;
	for (const std::uint32_t s : running) {
		const TweenNode *node = slots[s].node.get();
		if (node && !node->Done() && !node->parent && node->Animates(target))
			matches.push_back(IdOf(*node));
	}
}

void TweenManager::Tidy()
{
	untidy = false;
	std::size_t kept = 0;
	for (std::size_t i = 0; i < running.size(); ++i) {
		const std::uint32_t s = running[i];
		TweenNode *node = slots[s].node.get();
		// Gone with its sequence, or now a step of one.
		if (!node || node->parent)
			continue;
		if (node->Done()) {
			Free(s);
			continue;
		}
		running[kept++] = s;
	}
	running.resize(kept);
}

void TweenManager::Free(std::uint32_t s)
{
	std::unique_ptr<TweenNode> node = std::move(slots[s].node);
	++slots[s].generation;
	freeSlots.push_back(s);
	for (std::size_t i = 0; i < node->StepCount(); ++i)
		if (TweenNode *step = node->StepTween(i))
			Free(step->slot);
}

}  // namespace Engine
