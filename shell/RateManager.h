#pragma once

#include "engine/Component.h"
#include "engine/Template.h"

namespace Game {

// Asks for a rating in the store two seconds after the lobby opens, unless the player declined for
// good, went to the store already, or asked to be reminded later today. Acts each time it is activated.
class RateManager : public Engine::Component {
public:
	// The stored answers.
	static constexpr const char *StopOfferingKey = "stop_offering_review";
	static constexpr const char *OfferedAtKey = "offered_at";
	// Seconds between the lobby's start and the question.
	static constexpr float AskDelay = 2;

	// The rate window template (a RateAppWindow).
	Engine::TemplateRef rateAppWindow;

protected:
	void OnEnable() override;
};

}  // namespace Game
