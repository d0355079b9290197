#include "platform/headless/HeadlessRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"

#include <ostream>

namespace Platform {

void HeadlessRenderer::Present(const Engine::DrawList &list, const Engine::Screen &screen)
{
	// The list belongs to the world that owns this renderer, so it outlives the pointer.
	last = &list;
	width = screen.Width();
	height = screen.Height();
	++frames;
}

void HeadlessRenderer::Print(std::ostream &out) const
{
	if (!last)
		return;
	out << "frame " << frames << " (" << width << " x " << height << "), " << last->Size() << " items\n";
	last->Print(out);
}

}  // namespace Platform
