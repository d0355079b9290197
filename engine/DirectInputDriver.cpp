/*
 * Forwards each input call to the world's input queue, where it waits for the next frame's input
 * step; pointer events go in as finger 0, the default.
 */
#include "engine/DirectInputDriver.h"

#include "engine/Input.h"
#include "engine/World.h"

namespace Engine {

void DirectInputDriver::Press(Vec2 position)
{
	world.GetInput().QueuePress(position);
}

void DirectInputDriver::Move(Vec2 position)
{
	world.GetInput().QueueMove(position);
}

void DirectInputDriver::Release(Vec2 position)
{
	world.GetInput().QueueRelease(position);
}

void DirectInputDriver::BackKey()
{
	world.GetInput().QueueBackKey();
}

void DirectInputDriver::Type(const std::string &text)
{
	world.GetInput().QueueText(text);
}

}  // namespace Engine
