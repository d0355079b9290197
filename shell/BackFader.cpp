/*
 * Fades a backdrop image in from clear to 85% opacity over 0.3 seconds whenever the component is
 * enabled, and does nothing without an image.
 */
#include "shell/BackFader.h"

#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"

namespace Game {

namespace {
Engine::Tween FadeTo(Engine::World &world, Engine::Image &image, float alpha, float seconds)
{
	Engine::Handle<Engine::Image> target(image);
	return Engine::Tween::To(
		world, image, [target] { return target->color.a; }, [target](float a) { target->color.a = a; }, alpha, seconds);
}
}  // namespace

void BackFader::OnEnable()
{
	Engine::Image *image = back.Get();
	if (!image)
		return;
	Engine::World &world = GetWorld();
	// The zero-second step resets the alpha an earlier fade left behind.
	Engine::Sequence::Create(world).Append(FadeTo(world, *image, 0, 0)).Append(FadeTo(world, *image, 0.85f, 0.3f)).SetTarget(*image);
}

}  // namespace Game
