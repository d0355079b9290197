/*
 * Shows a clamped percentage by moving a rectangle's right offset, scaled by the component's own
 * width.
 */
#include "ui/ScaleBar.h"

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

#include <algorithm>

namespace Game {

void ScaleBar::Awake()
{
	Measure();
}

void ScaleBar::Measure()
{
	width = Engine::RectTransform::Of(GetObject()).Width();
}

void ScaleBar::Scale(float value)
{
	// A width still at 0 is measured again.
	if (width == 0)
		Measure();
	value = std::min(1.0f, value);
	percent = value;
	Engine::RectTransform *bar = scaleBar.Get();
	if (!bar)
		return;
	// With width 200 and value 0.25 the offset becomes -50, or -150 when inverse.
	const float inset = inverse ? width - value * width : value * width;
	bar->SetOffsetMax({-inset, bar->OffsetMax().y});
}

}  // namespace Game
