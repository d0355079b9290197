/*
 * Keeps the newest load screen reachable through the world's instance slot and drives its text and
 * dots. Awake registers each copy over the one before, so SceneLoader reaches the latest through
 * Instance(); RemoveAll works on the live objects instead and so finds older copies too.
 */
#include "ui/LoadingScreen.h"

#include "common/LiveInstance.h"
#include "engine/AnimationPlayer.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Text.h"

#include <string>

namespace Game {

namespace {
std::uint64_t CopyNumber(const Engine::Object &object)
{
	// SceneLoader logs the serial of the copy's root, so the parent's serial is used here to make
	// both log lines show the same number.
	return object.Parent() ? object.Parent()->Serial() : object.Serial();
}
}  // namespace

LoadingScreen *LoadingScreen::Instance()
{
	return LiveInstance<LoadingScreen>();
}

void LoadingScreen::Awake()
{
	GetWorld().SetInstance<LoadingScreen>(this);
}

void LoadingScreen::OnDestroy()
{
	GetWorld().GetLog().Info("LOAD SCREEN DESTROYED " + std::to_string(CopyNumber(GetObject())));
}

void LoadingScreen::RemoveAll(Engine::World &world)
{
	for (const auto &object : world.Objects())
		if (!object->IsDestroyed() && object->GetComponent<LoadingScreen>())
			world.Destroy(object->Parent() ? *object->Parent() : *object);
}

void LoadingScreen::StartDotsAnimation(int, float)
{
	if (Engine::AnimationPlayer *player = anim.Get())
		player->Play("DotsBounce");
}

void LoadingScreen::StopDotsAnimation()
{
	Engine::AnimationPlayer *player = anim.Get();
	if (!player)
		return;
	if (player->IsPlaying())
		player->Stop();
	player->Play("DotsFlash");
}

void LoadingScreen::SetText(const std::string &text)
{
	if (Engine::Text *label = textInformer.Get())
		label->text = text;
}

}  // namespace Game
