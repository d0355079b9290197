/*
 * Keeps the fill within 0..1, testing for not-a-number first because std::clamp would pass it on.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>

namespace Engine {

void Image::SetFillAmount(float value)
{
	fillAmount = std::isnan(value) ? 0.0f : std::clamp(value, 0.0f, 1.0f);
}

}  // namespace Engine
