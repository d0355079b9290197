#pragma once

#include "engine/Handle.h"

#include <cstddef>
#include <memory>

namespace Engine {

class Component;
class Object;
class Transform;

// What a tween acts on: an object, its transform or one of its components. A tween is dropped
// silently once its target is gone, and all tweens of a target can be killed or completed at once.
// A default-made target is none at all: such a tween lives until it ends or is killed.
class TweenTarget {
public:
	// No target.
	TweenTarget() = default;
	// A null or empty target: a tween made on it is gone at once.
	TweenTarget(std::nullptr_t) : linked(true) {}
	// The object itself; killing by an object also reaches the tweens of its transform and components.
	TweenTarget(const Object &object);
	// An object by pointer; null is a target that is already gone.
	TweenTarget(const Object *object);
	// An object's transform.
	TweenTarget(const Transform &transform);
	// A transform by pointer; null is a target that is already gone.
	TweenTarget(const Transform *transform);
	// A component (a sprite, a widget, a camera...).
	TweenTarget(const Component &component);
	// A component by pointer; null is a target that is already gone.
	TweenTarget(const Component *component);
	// Whatever a weak handle points at; an empty handle is a target that is already gone.
	template <class T>
	TweenTarget(const Handle<T> &handle) : TweenTarget(handle.Get())
	{
	}

	// Whether a target was given at all.
	bool IsLinked() const { return linked; }
	// Whether the tween may still run: no target, or a target that still exists.
	bool Alive() const { return !linked || (key && !token.expired()); }
	// Whether a tween on this target counts as a tween of query: the same live target, or query is
	// the live object this target belongs to.
	bool Matches(const TweenTarget &query) const;

private:
	const void *key = nullptr;
	const Object *owner = nullptr;
	std::weak_ptr<char> token;
	bool linked = false;
	bool isObject = false;
};

}  // namespace Engine
