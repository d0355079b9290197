#pragma once

#include "engine/Handle.h"
#include "engine/Transform.h"

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

namespace Engine {

class Component;
class World;

// A scene object: a named node of the hierarchy with a transform, a tag, a layer and components.
// Objects are owned by their World; game code keeps Handle<Object> across frames, never raw pointers.
class Object {
public:
	Object(World &world, std::string name, std::uint64_t serial);
	~Object();
	Object(const Object &) = delete;
	Object &operator=(const Object &) = delete;

	World &GetWorld() const { return world; }
	Transform &GetTransform() { return transform; }
	const Transform &GetTransform() const { return transform; }
	// Creation serial: unique in the world, increasing in creation order.
	std::uint64_t Serial() const { return serial; }

	const std::string &Name() const { return name; }
	void SetName(std::string value) { name = std::move(value); }
	const std::string &Tag() const { return tag; }
	void SetTag(std::string value) { tag = std::move(value); }
	// Whether the tag equals the given one exactly.
	bool CompareTag(const std::string &value) const { return tag == value; }
	int Layer() const { return layer; }
	void SetLayer(int value) { layer = value; }

	// The object's own active flag.
	bool ActiveSelf() const { return activeSelf; }
	// Whether it and all its parents are active.
	bool ActiveInHierarchy() const;
	// Sets the own active flag; components below get their enable or disable calls.
	void SetActive(bool value);

	Object *Parent() const { return parent; }
	const std::vector<Object *> &Children() const { return children; }
	// Re-parents this object (null: to the root); keeps the world position unless told otherwise.
	void SetParent(Object *newParent, bool keepWorld = true);
	// The first direct child with the given name, or null.
	Object *FindChild(const std::string &childName) const;
	// Whether this object is other or lies below it.
	bool IsDescendantOf(const Object &other) const;

	// Marks the object (a root) to survive scene loads.
	void DontDestroyOnLoad() { survivesLoad = true; }
	// Whether the object or one of its parents survives scene loads.
	bool SurvivesLoad() const;
	// Whether destruction was requested; the object stays readable until the frame ends.
	bool IsDestroyed() const { return destroyRequested; }

	// Adds a new component of type T, constructed from args.
	template <class T, class... Args>
	T &AddComponent(Args &&...args)
	{
		static_assert(std::is_base_of_v<Component, T>);
		auto owned = std::make_unique<T>(std::forward<Args>(args)...);
		T &ref = *owned;
		Attach(std::move(owned));
		return ref;
	}
	// The first component of type T on this object, or null.
	template <class T>
	T *GetComponent() const
	{
		for (const auto &c : components)
			if (auto *t = dynamic_cast<T *>(c.get()))
				return t;
		return nullptr;
	}
	// Appends every component of type T on this object to out.
	template <class T>
	void GetComponents(std::vector<T *> &out) const
	{
		for (const auto &c : components)
			if (auto *t = dynamic_cast<T *>(c.get()))
				out.push_back(t);
	}
	// The first component of type T on this object or below it, depth first; inactive objects only when asked.
	template <class T>
	T *GetComponentInChildren(bool includeInactive = false) const
	{
		if (!includeInactive && !ActiveInHierarchy())
			return nullptr;
		if (T *t = GetComponent<T>())
			return t;
		for (Object *child : children)
			if (T *t = child->GetComponentInChildren<T>(includeInactive))
				return t;
		return nullptr;
	}
	// Appends every component of type T on this object and below it, depth first.
	template <class T>
	void GetComponentsInChildren(std::vector<T *> &out, bool includeInactive = false) const
	{
		if (!includeInactive && !ActiveInHierarchy())
			return;
		GetComponents(out);
		for (Object *child : children)
			child->GetComponentsInChildren(out, includeInactive);
	}
	// The first component of type T on this object or one of its parents.
	template <class T>
	T *GetComponentInParent() const
	{
		for (const Object *o = this; o; o = o->parent)
			if (T *t = o->GetComponent<T>())
				return t;
		return nullptr;
	}
	// Every component on this object, in the order they were added.
	const std::vector<std::unique_ptr<Component>> &Components() const { return components; }

	// The liveness token (for handles).
	std::weak_ptr<char> Watch() const { return lifetime.Watch(); }

private:
	friend class World;
	friend class Component;

	void Attach(std::unique_ptr<Component> component);

	World &world;
	std::string name;
	std::uint64_t serial;
	std::string tag = "Untagged";
	int layer = 0;
	bool activeSelf = true;
	bool survivesLoad = false;
	bool destroyRequested = false;
	// Set when the object is gone for good, just before it is deleted.
	bool dead = false;
	// Lifecycle calls are held while the object is being built from a template or a scene.
	bool live = false;
	Object *parent = nullptr;
	std::vector<Object *> children;
	std::vector<std::unique_ptr<Component>> components;
	Transform transform{*this};
	Lifetime lifetime;
};

}  // namespace Engine
