/*
 * Gives hazards their collision layer, a way to change turning transforms, removal at the end of a
 * match and a closing effect. Awake must run first, because Ride moves the transform cached there.
 */
#include "game/match/MatchHazard.h"

#include "data/DataController.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "game/match/ControllerPvE.h"
#include "game/match/Layers.h"

#include <cstddef>

namespace Game {

void MatchHazard::Awake()
{
	thisTransform = GetTransform();
	Engine::Object &object = GetObject();
	if (object.Layer() == Layers::Default)
		object.SetLayer(Layers::Hazard);
	Layers::Configure(GetWorld().Contacts());
}

void MatchHazard::Ride(Engine::Transform *parent)
{
	if (Engine::Transform *own = thisTransform.Get(); own && parent)
		own->SetParent(parent, true);
}

void MatchHazard::DestroyWhenDecided(const ControllerPvE *match)
{
	if (!match || !DataController::Instance().isGameFinished)
		return;
	// With a startEnemyCount of 5 this holds at exactly four winnerIds; at three the hazard stays.
	if (static_cast<std::size_t>(match->startEnemyCount) == match->winnerIds.size() + 1)
		GetWorld().Destroy(GetObject());
}

void MatchHazard::LeaveEffect(const Engine::TemplateRef &fx)
{
	if (!fx)
		return;
	Engine::World &world = GetWorld();
	Engine::Object &made = world.Instantiate(*fx, GetTransform().Position(), Engine::Quat::Identity());
	world.Destroy(made, FxLifetime);
}

}  // namespace Game
