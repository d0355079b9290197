/*
 * Fills the end window of an endless run and leads back to the lobby. The continue control and any
 * other way of closing the window both end in Continue, whose flag lets the restart happen once.
 * The control starts at scale 0 and grows in later.
 */
#include "game/presentation/EndlessResults.h"

#include "common/LiveInstance.h"
#include "engine/Object.h"
#include "engine/Sequence.h"
#include "engine/Transform.h"
#include "engine/Tween.h"
#include "engine/World.h"
#include "engine/ui/Text.h"
#include "ui/Restart.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace Game {

EndlessResults *EndlessResults::Instance()
{
	return LiveInstance<EndlessResults>();
}

void EndlessResults::Awake()
{
	GetWorld().SetInstance<EndlessResults>(this);
}

// 754.9 becomes 754 and reads "12:34"; 3725 reads "62:05". Negative times read "0:00", as do NaN
// and infinity, which must not reach the integer cast. The upper limit reads "99999:00".
std::string EndlessResults::TimeText(double seconds)
{
	// Whole seconds; a day and more reads in minutes all the same.
	const double whole = std::isfinite(seconds) ? std::floor(std::clamp(seconds, 0.0, 5999940.0)) : 0.0;
	const long total = static_cast<long>(whole);
	char text[32];
	std::snprintf(text, sizeof text, "%ld:%02ld", total / 60, total % 60);
	return text;
}

void EndlessResults::Show(double survivedSeconds, double bestSeconds, bool newBest)
{
	if (Engine::Text *text = survivedText.Get())
		text->text = TimeText(survivedSeconds);
	if (Engine::Text *text = bestText.Get())
		text->text = TimeText(bestSeconds);
	if (Engine::Object *mark = newRecord.Get())
		mark->SetActive(newBest);
	if (Engine::Object *button = continueButton.Get()) {
		Engine::World &world = GetWorld();
		// Hidden at once, then 1 s of waiting and 0.3 s of growth: full size comes 1.3 s after
		// Show.
		button->GetTransform().SetLocalScale({0, 0, 0});
		Engine::Sequence::Create(world)
			.AppendInterval(ContinueDelay)
			.Append(Engine::Tween::Scale(world, button->GetTransform(), 1.0f, ContinueGrowTime))
			.SetTarget(*button);
	}
}

void EndlessResults::Continue()
{
	if (continued)
		return;
	// Set before the restart, so that if the restart closes this window, OnClose comes back here
	// and returns at once.
	continued = true;
	Restart::RestartLevel();
}

Engine::Button *EndlessResults::ShownContinueButton()
{
	const EndlessResults *window = Instance();
	return window && !window->continued ? window->TappableButton(window->continueButton.Get()) : nullptr;
}

}  // namespace Game
