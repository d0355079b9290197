/*
 * Animates the tip's pictures on one timeline and raises the flag that lets the match begin.
 * OnEnable chooses the novice or the regular version, and both place their steps at absolute
 * seconds from the start. A missing picture loses only its own steps, while the closing callback
 * is inserted regardless, so the length stays the same.
 */
#include "game/presentation/ControlsTipAnimator.h"

#include "data/DataController.h"
#include "engine/Tween.h"
#include "engine/World.h"

namespace Game {

namespace {
// The transform of a picture, or null.
Engine::Transform *Picture(const Engine::Handle<Engine::Object> &object)
{
	Engine::Object *o = object.Get();
	return o ? &o->GetTransform() : nullptr;
}

void SetScale(Engine::Transform *t, float scale)
{
	if (t)
		t->SetLocalScale({scale, scale, scale});
}
}  // namespace

void ControlsTipAnimator::OnEnable()
{
	// Enabling again starts afresh: a leftover timeline would scale the same pictures and could
	// call Finish too early.
	timeline.Kill();
	if (novice)
		PlayNovice();
	else
		PlayRegular();
}

void ControlsTipAnimator::OnDisable()
{
	// Killing the timeline also drops its closing callback, so a tip disabled halfway does not
	// report itself finished.
	timeline.Kill();
}

void ControlsTipAnimator::Finish()
{
	DataController::Instance().isTimelineFinished = true;
}

void ControlsTipAnimator::PlayNovice()
{
	Engine::World &world = GetWorld();
	Engine::Transform *left = Picture(leftObj);
	Engine::Transform *right = Picture(rightObj);
	Engine::Transform *yellow = Picture(centerObjYellow);
	Engine::Transform *blue = Picture(centerObjBlue);
	// The starting pose: yellow is visible at 0.7 of its size, the other three are hidden at scale
	// 0 until their steps grow them.
	SetScale(yellow, 0.7f);
	SetScale(left, 0);
	SetScale(right, 0);
	SetScale(blue, 0);
	const Engine::Vec3 small{SmallBounce, SmallBounce, SmallBounce};
	const Engine::Vec3 medium{MediumBounce, MediumBounce, MediumBounce};

	timeline = Engine::Sequence::Create(world);
	timeline.SetTarget(Engine::TweenTarget(*this));
	// Each bounce starts when the growth ends, so two tweens do not write one scale together: left
	// grows from 0 to 0.3 s and bounces until 0.5 s, when right begins.
	if (left) {
		timeline.Insert(0.0f, Engine::Tween::Scale(world, *left, 1.0f, ScaleTime));
		timeline.Insert(0.3f, Engine::Tween::PunchScale(world, *left, small, BounceTime, 10, 1));
	}
	if (right) {
		timeline.Insert(0.5f, Engine::Tween::Scale(world, *right, 1.0f, ScaleTime));
		timeline.Insert(0.8f, Engine::Tween::PunchScale(world, *right, small, BounceTime, 10, 1));
	}
	if (yellow)
		timeline.Insert(1.0f, Engine::Tween::PunchScale(world, *yellow, small, ScaleTime, 0, 1));
	// Yellow's bounce ends at 1.3 s; after the 3.5 s hold the side pictures bounce again at 4.8 s.
	const float secondBounce = 1.3f + IntervalTime;
	if (right)
		timeline.Insert(secondBounce, Engine::Tween::PunchScale(world, *right, medium, BounceTime, 10, 1));
	if (left)
		timeline.Insert(secondBounce, Engine::Tween::PunchScale(world, *left, medium, BounceTime, 10, 1));
	// 4.8 + 0.2 + 0.3 puts the exit at 5.3 s. Blue grows from 5.4 s to 5.7 s, which is exactly
	// NoviceLength, so changing a step time means checking that constant too.
	const float flyAway = secondBounce + BounceTime + 0.3f;
	if (yellow)
		timeline.Insert(flyAway, Engine::Tween::Scale(world, *yellow, 0.0f, FlyAwayTime));
	if (left) {
		timeline.Insert(flyAway, Engine::Tween::Scale(world, *left, 0.0f, FlyAwayTime));
		timeline.Insert(flyAway, Engine::Tween::LocalMoveX(world, *left, -FlyAwayX, FlyAwayTime));
	}
	if (right) {
		timeline.Insert(flyAway, Engine::Tween::Scale(world, *right, 0.0f, FlyAwayTime));
		timeline.Insert(flyAway, Engine::Tween::LocalMoveX(world, *right, FlyAwayX, FlyAwayTime));
	}
	if (blue)
		timeline.Insert(flyAway + 0.1f, Engine::Tween::Scale(world, *blue, 1.0f, ScaleTime));
	timeline.InsertCallback(NoviceLength, &ControlsTipAnimator::Finish);
}

void ControlsTipAnimator::PlayRegular()
{
	Engine::World &world = GetWorld();
	Engine::Transform *blue = Picture(centerObjBlue);
	SetScale(blue, 0);
	const Engine::Vec3 small{SmallBounce, SmallBounce, SmallBounce};

	timeline = Engine::Sequence::Create(world);
	timeline.SetTarget(Engine::TweenTarget(*this));
	// Blue has finished growing and bouncing at 0.5 s and then stands still until the callback at
	// 6.1 s.
	if (blue) {
		timeline.Insert(0.0f, Engine::Tween::Scale(world, *blue, 1.0f, ScaleTime));
		timeline.Insert(ScaleTime, Engine::Tween::PunchScale(world, *blue, small, BounceTime, 0, 1));
	}
	timeline.InsertCallback(RegularLength, &ControlsTipAnimator::Finish);
}

}  // namespace Game
