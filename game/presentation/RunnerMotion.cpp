#include "game/presentation/RunnerMotion.h"

#include "content/ContentLoader.h"
#include "data/DataController.h"
#include "engine/Object.h"
#include "engine/SpriteRenderer.h"
#include "engine/World.h"
#include "game/match/PlayerController.h"

namespace Game {

namespace {
// Below this height above its place the runner counts as on the ground.
constexpr float GroundMargin = 0.02f;
constexpr float BlendSeconds = 0.12f;

// Copies the shown pictures below from into to, keeping their local placement.
void CopyPictures(Engine::World &world, const Engine::Object &from, Engine::Object &to)
{
	for (const Engine::Object *child : from.Children()) {
		if (!child->ActiveSelf())
			continue;
		Engine::Object &copy = world.CreateObject(child->Name(), &to);
		const Engine::Transform &source = child->GetTransform();
		Engine::Transform &target = copy.GetTransform();
		target.SetLocalPosition(source.LocalPosition());
		target.SetLocalRotation(source.LocalRotation());
		target.SetLocalScale(source.LocalScale());
		if (const auto *picture = child->GetComponent<Engine::SpriteRenderer>()) {
			auto &renderer = copy.AddComponent<Engine::SpriteRenderer>();
			renderer.sprite = picture->sprite;
			renderer.color = picture->color;
			renderer.sortingOrder = picture->sortingOrder;
			renderer.size = picture->size;
			renderer.flipX = picture->flipX;
		}
		CopyPictures(world, *child, copy);
	}
}
}  // namespace

void RunnerMotion::Update()
{
	const PlayerController *r = runner.Get();
	Engine::AnimationPlayer *player = anim.Get();
	if (!r || !player)
		return;
	const Pose next = Wanted(*r, *player);
	if (next != pose)
		Show(*player, next);
}

RunnerMotion::Pose RunnerMotion::Wanted(const PlayerController &r, const Engine::AnimationPlayer &player) const
{
	const DataController &data = DataController::Instance();
	const bool turning = r.Enabled() && data.isTimelineFinished && !data.isGameFinished;
	const bool grounded = r.GetTransform().LocalPosition().y <= r.startPos.y + GroundMargin;
	const Engine::Object *wind = r.windFx.Get();
	const bool gliding = wind && wind->ActiveSelf();
	if (!grounded)
		return gliding ? Pose::Glide : Pose::Air;
	if (pose == Pose::Air || pose == Pose::Glide)
		return Pose::Land;
	if (pose == Pose::Land && player.IsPlaying(landClip))
		return Pose::Land;
	return turning ? Pose::Run : Pose::Rest;
}

void RunnerMotion::Show(Engine::AnimationPlayer &player, Pose next)
{
	switch (next) {
	case Pose::Run: player.CrossFade(runClip, BlendSeconds); break;
	case Pose::Glide: player.CrossFade(glideClip, BlendSeconds); break;
	case Pose::Land: player.Play(landClip); break;
	case Pose::Rest: player.CrossFade(restClip, BlendSeconds); break;
	case Pose::Air:
		// Leaving the ground stretches; a glide that ends eases back to the plain pose.
		if (pose == Pose::Glide)
			player.CrossFade(restClip, BlendSeconds);
		else
			player.Play(takeOffClip);
		break;
	}
	pose = next;
}

void RunnerMotion::OnDestroy()
{
	// Only a runner that died leaves its death behind; the end of a match or of the world does not.
	if (const PlayerController *r = runner.Get(); r && r->IsDead() && !GetWorld().IsTearingDown())
		PlayDeath();
}

void RunnerMotion::PlayDeath()
{
	Engine::World &world = GetWorld();
	const ContentLoader &content = ContentLoader::Of(world);
	const Engine::AnimationClipRef clip = content.Clip(deathClip);
	if (!clip)
		return;
	const Engine::Transform &here = GetTransform();
	// The outer copy stands where the pictures stood; the inner one plays the clip from a plain pose.
	Engine::Object &place = world.CreateObject("RunnerDeath");
	place.GetTransform().SetPosition(here.Position());
	place.GetTransform().SetRotation(here.Rotation());
	place.GetTransform().SetLocalScale(here.LossyScale());
	Engine::Object &pictures = world.CreateObject("Pictures", &place);
	CopyPictures(world, GetObject(), pictures);
	auto &player = pictures.AddComponent<Engine::AnimationPlayer>();
	player.AddClip(clip);
	player.Play(deathClip);
	world.Destroy(place, clip->length / (clip->speed > 0 ? clip->speed : 1));
}

}  // namespace Game
