/*
 * Passes timeline edits from a handle to the sequence node owned by the world's TweenManager. Each
 * call looks the node up again, so on an empty handle it does nothing and still returns itself for
 * chaining. Adding a tween takes three steps: StepNode checks it, the timeline accepts or refuses
 * it, and the manager hears of it through Adopted only after acceptance.
 */
#include "engine/Sequence.h"

#include "engine/Log.h"
#include "engine/TweenSequenceNode.h"
#include "engine/World.h"

namespace Engine {

Sequence Sequence::Create(World &world)
{
	TweenManager &manager = world.Tweens();
	const TweenManager::Id id = manager.Add(std::make_unique<TweenSequenceNode>(world.GetLog()));
	return Sequence(manager, id);
}

TweenSequenceNode *Sequence::Timeline() const
{
	// Sequence handles are only ever made for sequence nodes.
	return static_cast<TweenSequenceNode *>(Node());
}

// Without a manager there is no log to write to, so an empty sequence handle fails silently, while
// an unusable tween gets a warning.
TweenNode *Sequence::StepNode(const Tween &tween) const
{
	TweenManager *manager = Manager();
	if (!manager)
		return nullptr;
	TweenNode *node = tween.Node();
	if (!node) {
		manager->GetLog().Warning("Sequence: the tween to add has ended or was never made; ignored");
		return nullptr;
	}
	// Adopted is called on this sequence's manager, so the node must be one that this manager
	// holds.
	if (tween.Manager() != manager) {
		manager->GetLog().Warning("Sequence: the tween to add belongs to another world; ignored");
		return nullptr;
	}
	return node;
}

Sequence &Sequence::Append(const Tween &tween)
{
	if (TweenSequenceNode *s = Timeline())
		if (TweenNode *n = StepNode(tween); n && s->Append(*n))
			Manager()->Adopted(*n);
	return *this;
}

Sequence &Sequence::Join(const Tween &tween)
{
	if (TweenSequenceNode *s = Timeline())
		if (TweenNode *n = StepNode(tween); n && s->Join(*n))
			Manager()->Adopted(*n);
	return *this;
}

Sequence &Sequence::Insert(float at, const Tween &tween)
{
	if (TweenSequenceNode *s = Timeline())
		if (TweenNode *n = StepNode(tween); n && s->Insert(at, *n))
			Manager()->Adopted(*n);
	return *this;
}

Sequence &Sequence::AppendInterval(float seconds)
{
	if (TweenSequenceNode *s = Timeline())
		s->AppendInterval(seconds);
	return *this;
}

Sequence &Sequence::PrependInterval(float seconds)
{
	if (TweenSequenceNode *s = Timeline())
		s->PrependInterval(seconds);
	return *this;
}

Sequence &Sequence::AppendCallback(std::function<void()> callback)
{
	if (TweenSequenceNode *s = Timeline())
		s->AppendCallback(std::move(callback));
	return *this;
}

Sequence &Sequence::InsertCallback(float at, std::function<void()> callback)
{
	if (TweenSequenceNode *s = Timeline())
		s->InsertCallback(at, std::move(callback));
	return *this;
}

}  // namespace Engine
