#pragma once

#include "engine/FrameDriver.h"

namespace Engine {

class World;

// A frame driver whose input goes straight into the world's input queue for the next frame: a
// window's or a browser page's, where a person's input arrives while the frames run.
class DirectInputDriver : public FrameDriver {
public:
	void Press(Vec2 position) override;
	void Move(Vec2 position) override;
	void Release(Vec2 position) override;
	void BackKey() override;
	void Type(const std::string &text) override;

protected:
	explicit DirectInputDriver(World &world) : world(world) {}

	World &world;
};

}  // namespace Engine
