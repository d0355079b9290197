/*
 * Forwards a component's requests to its object and world, passing the component along when work
 * is started so that routines and delayed calls have an owner. These calls need the component to
 * be attached, since they go through its object pointer.
 */
#include "engine/Component.h"

#include "engine/DelayedCalls.h"
#include "engine/Object.h"
#include "engine/RoutineScheduler.h"
#include "engine/World.h"

namespace Engine {

Transform &Component::GetTransform() const
{
	return object->GetTransform();
}

World &Component::GetWorld() const
{
	return object->GetWorld();
}

void Component::SetEnabled(bool value)
{
	if (enabled == value)
		return;
	enabled = value;
	// Before the object is live only the flag changes; no hook is triggered from here.
	if (destroyed || !object->live)
		return;
	if (value)
		GetWorld().ActivateComponent(*this);
	else
		GetWorld().DeactivateComponent(*this);
}

bool Component::IsActiveAndEnabled() const
{
	return enabled && !destroyed && object->ActiveInHierarchy();
}

RoutineHandle Component::StartRoutine(Routine routine)
{
	if (destroyed || !object->ActiveInHierarchy())
		return {};
	return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle)
{
	GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines()
{
	GetWorld().Routines().StopAll(*this);
}

bool Component::IsRunning(RoutineHandle handle) const
{
	return GetWorld().Routines().IsRunning(handle);
}

DelayedCallHandle Component::Invoke(std::function<void()> fn, float seconds)
{
	// Unlike StartRoutine, this also accepts calls while the object is inactive.
	if (destroyed)
		return {};
	return GetWorld().Delayed().Add(*this, std::move(fn), seconds);
}

void Component::CancelInvoke(DelayedCallHandle handle)
{
	GetWorld().Delayed().Cancel(handle);
}

void Component::CancelAllInvokes()
{
	GetWorld().Delayed().CancelAll(*this);
}

}  // namespace Engine
