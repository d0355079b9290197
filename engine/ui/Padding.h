#pragma once

namespace Engine {

// Inner margins of a layout, in reference units.
struct Padding {
	float left = 0, right = 0, top = 0, bottom = 0;
};

}  // namespace Engine
