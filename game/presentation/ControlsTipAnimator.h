#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/Sequence.h"

namespace Game {

// The controls tip that opens every match: a short animation of its pictures whose end lets the
// match begin (it sets isTimelineFinished).
class ControlsTipAnimator : public Engine::Component {
public:
	// Plays the longer tip for new players.
	bool novice = false;
	// The tip's four pictures.
	Engine::Handle<Engine::Object> leftObj;
	Engine::Handle<Engine::Object> rightObj;
	Engine::Handle<Engine::Object> centerObjYellow;
	Engine::Handle<Engine::Object> centerObjBlue;

	// Seconds (or scale amounts for the two bounces) of the tip's steps.
	static constexpr float FlyAwayTime = 0.3f;
	static constexpr float BounceTime = 0.2f;
	static constexpr float ScaleTime = 0.3f;
	static constexpr float IntervalTime = 3.5f;
	static constexpr float SmallBounce = 0.3f;
	static constexpr float MediumBounce = 0.5f;
	// Where the side pictures fly off to.
	static constexpr float FlyAwayX = 1000.0f;

	// Seconds from the start of each tip until the match may begin.
	static constexpr float NoviceLength = 5.7f;
	static constexpr float RegularLength = 6.1f;

	// Seconds from the start of this tip until the match may begin.
	float Length() const { return novice ? NoviceLength : RegularLength; }

protected:
	void OnEnable() override;
	void OnDisable() override;

private:
	// The novice timeline; the regular one.
	void PlayNovice();
	void PlayRegular();
	// The end of either tip: the match may begin.
	static void Finish();

	// The running timeline.
	Engine::Sequence timeline;
};

}  // namespace Game
