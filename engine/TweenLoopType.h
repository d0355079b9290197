#pragma once

namespace Engine {

// How a looping tween or sequence repeats: from its start again, or back and forth.
enum class LoopType {
	// Every loop runs from the start value to the end value.
	Restart,
	// Odd loops run forward, even loops back to the start (back-and-forth).
	Yoyo,
};

}  // namespace Engine
