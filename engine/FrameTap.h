#pragma once

#include "engine/InputEvent.h"

#include <cstdint>
#include <vector>

namespace Engine {

class World;

// Sees every frame of a world as it begins, before its clock moves and its input is applied: the one
// place where the frame's real seconds and its input enter the engine, so that a run can be recorded
// (read them) or played back (replace them).
class FrameTap {
public:
	virtual ~FrameTap() = default;
	// The frame about to run (1 for the first), its real seconds and the input queued for it; both may
	// be changed.
	virtual void BeginFrame(World &world, std::uint64_t frame, float &realSeconds, std::vector<InputEvent> &input) = 0;
};

}  // namespace Engine
