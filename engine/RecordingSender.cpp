/*
 * Looks up the recording sender through the world's per-type state.
 */
#include "engine/RecordingSender.h"

#include "engine/World.h"

namespace Engine {

RecordingSender &RecordingSender::Of(World &world)
{
	return world.GetState<RecordingSender>();
}

}  // namespace Engine
