#pragma once

#include "common/LiveInstance.h"
#include "common/TypeName.h"
#include "engine/Component.h"
#include "engine/World.h"

namespace Game {

// Base of a component of which one instance lives per world. Instance() returns it, making a new
// object named after the type ("Game.DataController") with the component when there is none
// (never made, or its object destroyed), and calling Init() once on the new one.
template <class T>
class SceneSingleton : public Engine::Component {
public:
	// The live instance, made on first use.
	static T &Instance()
	{
		Engine::World &world = Engine::World::Current();
		if (T *live = world.GetInstance<T>(); live && !live->GetObject().IsDestroyed())
			return *live;
		Engine::Object &object = world.CreateObject(DottedTypeName(typeid(T)));
		T &made = object.template AddComponent<T>();
		world.SetInstance<T>(&made);
		static_cast<SceneSingleton &>(made).Init();
		return made;
	}
	// Whether an instance lives now (without making one).
	static bool Exists() { return LiveInstance<T>() != nullptr; }

protected:
	// One-time set-up of a new instance.
	virtual void Init() {}
};

}  // namespace Game
