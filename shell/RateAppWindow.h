#pragma once

#include "engine/Clock.h"
#include "ui/Window.h"

#include <string>

namespace Game {

// The question whether to rate the game in the store, with three answers.
class RateAppWindow : public Window {
public:
	// The action its record names on the "later" answer.
	static constexpr const char *LaterAction = "RemindLater";
	// The store's page of this game (a setting of the build), set when the window is created.
	std::string storeLink;

	// Never asks again and opens the store's page.
	void ProceedToStore();
	// Asks again on a later day.
	void RemindLater();
	// Never asks again.
	void RemindNever();
	// Midnight of today, local time.
	static Engine::LocalDateTime Today();

protected:
	void Awake() override;
};

}  // namespace Game
