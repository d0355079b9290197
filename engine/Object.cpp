/*
 * Keeps the parent and child tree of scene objects and their active state consistent. SetActive
 * and SetParent take ActiveInHierarchy before and after the change and tell the world only when a
 * live object's effective state flips. Attach sets a component's owner and stores it before
 * registering it with the world, and activates it at once only if the object is already live.
 */
#include "engine/Object.h"

#include "engine/Component.h"
#include "engine/Log.h"
#include "engine/World.h"

#include <algorithm>

namespace Engine {

Object::Object(World &world, std::string name, std::uint64_t serial) : world(world), name(std::move(name)), serial(serial) {}

Object::~Object() = default;

bool Object::ActiveInHierarchy() const
{
	for (const Object *o = this; o; o = o->parent)
		if (!o->activeSelf)
			return false;
	return !dead;
}

void Object::SetActive(bool value)
{
	if (activeSelf == value || dead)
		return;
	const bool was = ActiveInHierarchy();
	activeSelf = value;
	const bool now = ActiveInHierarchy();
	if (live && was != now)
		world.PropagateActivation(*this, now);
}

void Object::SetParent(Object *newParent, bool keepWorld)
{
	if (newParent == parent || dead)
		return;
	// An object counts as its own descendant, so this also refuses self-parenting. A cycle would
	// make every loop that climbs the parent pointers endless.
	if (newParent && newParent->IsDescendantOf(*this)) {
		world.GetLog().Error("Cannot parent \"" + name + "\" under its own child \"" + newParent->name + "\"");
		return;
	}
	// The world pose has to be read while the old parent is still linked.
	const Vec3 position = transform.Position();
	const Quat rotation = transform.Rotation();
	const Vec3 scale = transform.LossyScale();
	const bool was = ActiveInHierarchy();

	world.Detach(*this);
	parent = newParent;
	if (parent)
		parent->children.push_back(this);

	if (keepWorld) {
		transform.SetPosition(position);
		transform.SetRotation(rotation);
		const Vec3 parentScale = parent ? parent->transform.LossyScale() : Vec3::One();
		// World scale 6 under a parent scale of 2 gives local scale 3; a zero parent scale leaves
		// the value undivided.
		auto div = [](float a, float b) { return b == 0 ? a : a / b; };
		transform.SetLocalScale({div(scale.x, parentScale.x), div(scale.y, parentScale.y), div(scale.z, parentScale.z)});
	}
	const bool now = ActiveInHierarchy();
	if (live && was != now)
		world.PropagateActivation(*this, now);
}

Object *Object::FindChild(const std::string &childName) const
{
	for (Object *child : children)
		if (child->name == childName)
			return child;
	return nullptr;
}

bool Object::IsDescendantOf(const Object &other) const
{
	for (const Object *o = this; o; o = o->parent)
		if (o == &other)
			return true;
	return false;
}

bool Object::SurvivesLoad() const
{
	const Object *root = this;
	while (root->parent)
		root = root->parent;
	return root->survivesLoad;
}

void Object::Attach(std::unique_ptr<Component> component)
{
	Component &c = *component;
	c.object = this;
	components.push_back(std::move(component));
	world.Register(c);
	if (live)
		world.ActivateComponent(c);
}

}  // namespace Engine
