#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Math.h"
#include "ui/LeaveMatchListener.h"

#include <string>

namespace Engine {
class AudioSource;
class Image;
class Text;
}

namespace Game {

// The results window's progress bar toward the next character: animates a match's points into the bar
// and unlocks the next character when it fills (at most one per match).
class ProgressController : public Engine::Component, public LeaveMatchListener {
public:
	// "{0}/{1}": points above the last milestone / points from the last milestone to the next.
	Engine::Handle<Engine::Text> progressBarScore;
	// The sound played while the bar fills.
	Engine::Handle<Engine::AudioSource> progressBarFillSound;
	// Picture of the next character.
	Engine::Handle<Engine::Image> milestonePreview;
	// The moving, bright part of the bar.
	Engine::Handle<Engine::Image> brighterFill;
	// The part of the bar already banked.
	Engine::Handle<Engine::Image> darkerFill;
	// Seconds the bar takes to fill by one match's points.
	float fillDuration = 1.2f;
	// The colour of brighterFill as set in the template, taken when the component wakes.
	Engine::Color brightColor;
	// A character has been unlocked by this results window.
	bool characterUnlocked = false;
	// Seconds of the colour change of the bright part after the fill.
	float colorSwapTime = 1;
	// The picture beside the full bar once every character is unlocked (nothing is left to preview).
	std::string finishedSprite;
	// The localization key of the bar's text once every character is unlocked.
	static constexpr const char *FinishedKey = "all_runners_unlocked";

	// The progress controller that woke last, or null.
	static ProgressController *Instance();

	// The fraction of the bar for a total score (may exceed 1); 0 without player data.
	float GetTargetFillAmount(float newTotalScore) const;
	// Writes "{0}/{1}" of the points above the current milestone and the points to the next; once every
	// character is unlocked, the finished state: the full bar says so beside finishedSprite.
	void SetProgressbarText();
	// Shows the next character's picture and moves the milestones on.
	void UpdateCharacterPreview();
	// Animates a match's points into the bar.
	void OnGameFinished(float points);
	// Runs the bar from the banked total to the total plus points, starting after delay seconds.
	void ImageFillLerp(float points, float delay);
	// The bar filled during the results: unlocks the next character and shows it.
	void PlaySuccessAnimation(float points);
	// The banked total reached the next milestone: unlocks the next character and shows it 2 s later.
	void UnlockCharacter();
	// Stops the fill sound if there is one.
	void StopSounds();
	// Leaving the match stops the bar's sounds.
	void OnLeaveMatch() override { StopSounds(); }
	// Kills every running tween.
	void StopSequence();
	// Sends the character-unlocked analytics event for character n.
	void SendAnalyticsUnlockCharacterEvent(int skinsUnlocked);

protected:
	void Awake() override;

private:
	// The finished state's text, and its picture in the preview.
	void ShowFinished();
};

}  // namespace Game
