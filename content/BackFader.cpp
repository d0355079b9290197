/*
 * Each time it is enabled, sets the back image to alpha 0 at once, then fades it to 0.85 over 0.3
 * seconds.
 */
#include "content/BackFader.h"

#include "engine/Sequence.h"
#include "engine/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTween.h"

namespace Game {

void BackFader::OnEnable()
{
	Engine::Image *image = back.Get();
	if (!image)
		return;
	Engine::World &world = GetWorld();
	Engine::Sequence::Create(world).Append(Engine::UiTween::Fade(world, *image, 0, 0)).Append(Engine::UiTween::Fade(world, *image, 0.85f, 0.3f)).SetTarget(*image);
}

}  // namespace Game
