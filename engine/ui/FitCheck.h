#pragma once

#include "engine/render/Rect.h"

#include <string>
#include <vector>

namespace Engine {

class Object;
class World;

// What of the interface now on screen does not fit it: the controls a finger can use (buttons, toggles,
// fields, drag and scroll areas) whose rectangle leaves the screen or its safe area, the texts whose
// drawn lines do (as fitted to their boxes), and the smallest control in points (1/160 inch, a browser's CSS pixel). Tap areas
// that cover the whole safe area (a window's backdrop) are backgrounds, not controls; what a scroll area
// hides is not on screen, and what lies under a fully transparent group is not either.
class FitCheck {
public:
	struct Item {
		// The object's path of names below its canvas ("SettingsWindow/Window/Row_sound/Switch").
		std::string name;
		// Its rectangle on the screen, in pixels from the bottom left.
		Rect screen;
	};
	std::vector<Item> offscreenControls;
	std::vector<Item> offscreenTexts;
	// Texts that do not fit their own box even when shrunk, or are cut with an ellipsis.
	std::vector<Item> overflowingTexts;
	// How many controls were looked at; the smallest side of one in points and which one it was (0 and
	// empty when none shows).
	int controls = 0;
	float minTapPoints = 0;
	std::string smallestControl;

	// Looks at the interface as it is laid out now.
	static FitCheck Of(World &world);
	// The names from an object up to its canvas, joined by '/'.
	static std::string PathOf(const Object &object);
};

}  // namespace Engine
