#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Template.h"
#include "engine/Transform.h"
#include "game/match/RunnerDeath.h"
#include "game/match/Turning.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine {
class Image;
}

namespace Game {

class GameConfig;

// Base of the match controllers: the planet list, the four turning transforms at the planet's
// centre, the growing speed factor and the score of the turning.
class BaseController : public Engine::Component {
public:
	// The match's configuration record; runners read its jumpHeight.
	std::shared_ptr<const GameConfig> config;
	// The planets; one is chosen at match start.
	std::vector<Engine::TemplateRef> planetArray;
	// The planet's turning centre (+1 times the rate): planet, ground projectiles, graves, pick-ups.
	Engine::Handle<Engine::Transform> planetPosition;
	// Turns at +2 times the rate.
	Engine::Handle<Engine::Transform> rocketPosition;
	// Turns at -1 times the rate.
	Engine::Handle<Engine::Transform> backRotationPosition;
	// Turns at -2 times the rate.
	Engine::Handle<Engine::Transform> backRotationPositionFast;
	// The match's speed factor; grows toward 10.
	float acceleration = 1;
	// Hidden when the results are about to be shown.
	Engine::Handle<Engine::Object> retryButton;
	Engine::Handle<Engine::Object> cogButton;
	// Shown with the results when the player won.
	Engine::Handle<Engine::Object> confetti;
	// Faded out by the results window.
	Engine::Handle<Engine::Image> infoButton;
	// Accumulated turning of the planet, in degrees.
	float score = 0;
	// The runners that went out, in order of death: what killed each, and when.
	std::vector<RunnerDeath> deaths;

	// Object tags of the bots and of the player's runner.
	static inline const std::string tagEnemy = "Enemy";
	static inline const std::string tagPlayer = "Player";
	// The speed factor stops growing once it reaches this.
	static constexpr float MaxAcceleration = 10.0f;
	// The turning transforms, in the order of Turning.
	static constexpr Turning Turnings[] = {Turning::Planet, Turning::Rocket, Turning::Back, Turning::BackFast};
	// Degrees of turning per point of score.
	static constexpr double DegreesPerPoint = 2.8;

	// The score shown to the player: the turning divided by 2.8, rounded up.
	float Score() const;
	// Turns the four transforms by this frame's step (nothing before the intro ends); returns the step.
	float RotatePlanet();
	// The multiple of the planet's rate at which a turning transform turns.
	static constexpr float Pace(Turning turning)
	{
		switch (turning) {
		case Turning::Rocket: return 2;
		case Turning::Back: return -1;
		case Turning::BackFast: return -2;
		case Turning::Planet: break;
		}
		return 1;
	}
	// The transform of a turning; null when the match has none.
	Engine::Transform *TransformOf(Turning turning) const;
	// The speed factor one frame of dt seconds later, growing by growth per second until MaxAcceleration.
	static constexpr float NextAcceleration(float factor, float dt, float growth) { return factor < MaxAcceleration ? factor + dt * growth : factor; }
	// Game seconds the world has been turning (0 before the intro ends).
	double TurningSeconds() const { return turningSeconds; }

protected:
	// Makes a copy of planetArray[index] at planetPosition and parents its turning part there.
	void SetupPlanet(int index);

private:
	double turningSeconds = 0;
};

}  // namespace Game
