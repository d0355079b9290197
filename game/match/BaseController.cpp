/*
 * Turns the planet and its companion transforms each frame and converts the turning into points.
 * RotatePlanet returns a step that leaves out the start speed, so the derived controller
 * multiplies it by startSpeed before adding it to score, which Score then divides into points.
 */
#include "game/match/BaseController.h"

#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/NumberText.h"
#include "engine/World.h"
#include "game/match/PlanetController.h"

namespace Game {

float BaseController::Score() const
{
	// 30 degrees give 30 / 2.8 = 10.7, so 11 points.
	return static_cast<float>(Engine::NumberText::RoundUp(static_cast<double>(score) / DegreesPerPoint));
}

float BaseController::RotatePlanet()
{
	const DataController &data = DataController::Instance();
	if (!data.isTimelineFinished)
		return 0;
	const float dt = GetWorld().GetTime().deltaTime;
	turningSeconds += dt;
	// The factor grows before it is used. From 1, with growth 0.1 and dt 0.5, it becomes 1.05 and
	// the step 0.525; at startSpeed 20 the planet turns 10.5 degrees and BackFast -21.
	acceleration = NextAcceleration(acceleration, dt, data.acceleration);
	const float step = dt * acceleration;
	const float rate = data.startSpeed;
	for (const Turning turning : Turnings)
		if (Engine::Transform *transform = TransformOf(turning))
			transform->Rotate({0, 0, Pace(turning) * rate * step});
	return step;
}

Engine::Transform *BaseController::TransformOf(Turning turning) const
{
	switch (turning) {
	case Turning::Rocket: return rocketPosition.Get();
	case Turning::Back: return backRotationPosition.Get();
	case Turning::BackFast: return backRotationPositionFast.Get();
	case Turning::Planet: break;
	}
	return planetPosition.Get();
}

void BaseController::SetupPlanet(int index)
{
	if (index < 0 || index >= static_cast<int>(planetArray.size()) || !planetArray[index]) {
		GetWorld().GetLog().Error("No planet " + std::to_string(index) + " in the match's planet list");
		return;
	}
	Engine::Transform *centre = planetPosition.Get();
	const Engine::Vec3 at = centre ? centre->Position() : Engine::Vec3{};
	Engine::Object &planet = GetWorld().Instantiate(*planetArray[index], at, Engine::Quat::Identity());
	// Hanging under the centre is what makes planetObject follow the turning done in RotatePlanet.
	auto *controller = planet.GetComponent<PlanetController>();
	if (controller && controller->planetObject && centre)
		controller->planetObject->SetParent(&centre->GetObject());
}

}  // namespace Game
