#pragma once

#include "engine/render/Rect.h"

namespace Engine {

// The screen the game draws on: size in pixels, density and the safe area (origin at the bottom left).
// Backends set it from the real display; headless runs keep the portrait phone default or set their own.
class Screen {
public:
	static constexpr int DefaultWidth = 1080;
	static constexpr int DefaultHeight = 1920;
	static constexpr float DefaultDpi = 420;

	// Size in pixels and density in dots per inch.
	int Width() const { return width; }
	int Height() const { return height; }
	float Dpi() const { return dpi; }
	// Width over height (below 1 in portrait).
	float Aspect() const { return height > 0 ? static_cast<float>(width) / static_cast<float>(height) : 1.0f; }
	// The part of the screen not covered by notches and rounded corners, in pixels from the bottom left.
	Rect SafeArea() const { return safeAreaSet ? safeArea : Rect{0, 0, static_cast<float>(width), static_cast<float>(height)}; }

	// Sets the size in pixels; sizes below 1 are raised to 1.
	void SetSize(int widthPixels, int heightPixels);
	// Sets the density in dots per inch; values not above 0 are ignored.
	void SetDpi(float value);
	// Sets the safe area; it is kept within the screen.
	void SetSafeArea(Rect area);
	// Makes the safe area the whole screen again (also after later size changes).
	void ClearSafeArea() { safeAreaSet = false; }

private:
	int width = DefaultWidth;
	int height = DefaultHeight;
	float dpi = DefaultDpi;
	Rect safeArea;
	bool safeAreaSet = false;
};

}  // namespace Engine
