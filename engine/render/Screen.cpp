/*
 * Setters that keep the size at least 1 by 1 and the safe area within it.
 */
#include "engine/render/Screen.h"

#include <algorithm>

namespace Engine {

void Screen::SetSize(int widthPixels, int heightPixels)
{
	width = std::max(1, widthPixels);
	height = std::max(1, heightPixels);
	// Cuts the stored area to the new size; what a smaller screen cuts off does not return when it
	// grows.
	if (safeAreaSet)
		SetSafeArea(safeArea);
}

void Screen::SetDpi(float value)
{
	if (value > 0)
		dpi = value;
}

void Screen::SetSafeArea(Rect area)
{
	const Rect screen{0, 0, static_cast<float>(width), static_cast<float>(height)};
	safeArea = Rect::Intersect(area, screen);
	safeAreaSet = true;
}

}  // namespace Engine
