/*
 * Reduces an object, transform or component to its address, its owning object and a weak token
 * that tells when it is gone. The pointer constructors leave key null when given null, so Alive is
 * false from the start.
 */
#include "engine/TweenTarget.h"

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/Transform.h"

namespace Engine {

TweenTarget::TweenTarget(const Object &object) : key(&object), owner(&object), token(object.Watch()), linked(true), isObject(true) {}

TweenTarget::TweenTarget(const Object *object) : linked(true)
{
	if (object)
		*this = TweenTarget(*object);
}

TweenTarget::TweenTarget(const Transform &transform) : key(&transform), owner(&transform.GetObject()), token(transform.Watch()), linked(true) {}

TweenTarget::TweenTarget(const Transform *transform) : linked(true)
{
	if (transform)
		*this = TweenTarget(*transform);
}

TweenTarget::TweenTarget(const Component &component) : key(&component), owner(&component.GetObject()), token(component.Watch()), linked(true) {}

TweenTarget::TweenTarget(const Component *component) : linked(true)
{
	if (component)
		*this = TweenTarget(*component);
}

bool TweenTarget::Matches(const TweenTarget &query) const
{
	if (!linked || !query.linked || !Alive() || !query.Alive())
		return false;
	// Querying by object also reaches its transform and components; querying by one of those never
	// reaches the object's own tweens.
	return key == query.key || (query.isObject && owner == query.key);
}

}  // namespace Engine
