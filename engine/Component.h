#pragma once

#include "engine/Handle.h"
#include "engine/Routine.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace Engine {

class CircleCollider;
class Object;
class Transform;
class World;

// Identifies a delayed call; cancelling through a stale handle does nothing.
struct DelayedCallHandle {
	std::uint64_t id = 0;
	explicit operator bool() const { return id != 0; }
	bool operator==(const DelayedCallHandle &) const = default;
};

// Behaviour attached to an object. The world calls the lifecycle hooks below in a fixed order:
// Awake once, OnEnable/OnDisable as it becomes enabled and active or stops being so, Start once before
// its first Update, Update every frame, OnDestroy once at the end of the frame it was destroyed in.
class Component {
public:
	Component() = default;
	virtual ~Component() = default;
	Component(const Component &) = delete;
	Component &operator=(const Component &) = delete;

	Object &GetObject() const { return *object; }
	Transform &GetTransform() const;
	World &GetWorld() const;

	// The component's own enabled flag.
	bool Enabled() const { return enabled; }
	// Enables or disables the component; OnEnable or OnDisable follow if its object is active.
	void SetEnabled(bool value);
	// Whether it is enabled and its object active in the hierarchy (and not destroyed).
	bool IsActiveAndEnabled() const;

	// Runs a routine at once up to its first wait; it ends with this component's object.
	RoutineHandle StartRoutine(Routine routine);
	// Stops one of this component's routines.
	void StopRoutine(RoutineHandle handle);
	// Stops every routine of this component.
	void StopAllRoutines();
	// Whether a routine started here still runs.
	bool IsRunning(RoutineHandle handle) const;

	// Calls fn after the given game seconds, unless cancelled or this component is destroyed first.
	DelayedCallHandle Invoke(std::function<void()> fn, float seconds);
	// Cancels one delayed call.
	void CancelInvoke(DelayedCallHandle handle);
	// Cancels every delayed call of this component.
	void CancelAllInvokes();

	// The liveness token (for handles).
	std::weak_ptr<char> Watch() const { return lifetime.Watch(); }

protected:
	virtual void Awake() {}
	virtual void OnEnable() {}
	virtual void Start() {}
	virtual void Update() {}
	virtual void OnDisable() {}
	virtual void OnDestroy() {}
	// Trigger contacts of a collider on this object: begun, lasting (from the next frame), ended.
	virtual void OnTriggerEnter(CircleCollider &) {}
	virtual void OnTriggerStay(CircleCollider &) {}
	virtual void OnTriggerExit(CircleCollider &) {}
	// The application was paused (true) or resumed (false).
	virtual void OnApplicationPause(bool) {}
	// The application is quitting.
	virtual void OnApplicationQuit() {}

private:
	friend class Object;
	friend class World;
	friend class ContactSystem;

	Object *object = nullptr;
	std::uint64_t serial = 0;
	bool enabled = true;
	bool awoken = false;
	bool started = false;
	// Whether OnEnable ran without a matching OnDisable yet.
	bool enableCalled = false;
	bool removeRequested = false;
	bool destroyed = false;
	// The update phase in which it last became enabled and active: Start waits for a later one.
	std::uint64_t activatedPhase = 0;
	Lifetime lifetime;
};

}  // namespace Engine
