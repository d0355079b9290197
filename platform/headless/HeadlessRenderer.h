#pragma once

#include "engine/render/Renderer.h"

#include <cstdint>
#include <iosfwd>

namespace Platform {

// A drawing backend without a window: keeps the last frame's draw list to be read or printed.
class HeadlessRenderer : public Engine::Renderer {
public:
	void Present(const Engine::DrawList &list, const Engine::Screen &screen) override;

	// The list of the last presented frame, or null before the first.
	const Engine::DrawList *Last() const { return last; }
	// How many frames were presented.
	std::uint64_t Frames() const { return frames; }
	// Writes the last frame's list, one line per item (nothing before the first frame).
	void Print(std::ostream &out) const;

private:
	const Engine::DrawList *last = nullptr;
	std::uint64_t frames = 0;
	int width = 0;
	int height = 0;
};

}  // namespace Platform
