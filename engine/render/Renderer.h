#pragma once

namespace Engine {

class DrawList;
class Screen;

// A drawing backend: a window, a browser canvas or the headless recorder. The world hands it the
// frame's draw list at the end of every frame once it is attached.
class Renderer {
public:
	virtual ~Renderer() = default;
	// Draws one frame; the list stays valid until the next frame.
	virtual void Present(const DrawList &list, const Screen &screen) = 0;
};

}  // namespace Engine
