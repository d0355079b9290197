#pragma once

#include <filesystem>
#include <memory>

namespace Engine {
class World;
}

namespace Platform {

class FontTextPainter;
class GlRenderer;

// Attaches a GL renderer to the world with the game's texture atlases ("<assets>/Atlas") and font
// (FontStack::LoadGame of "<assets>/Fonts": the base, and the extra part when it is there, else awaited),
// whose metrics the world's text layout then uses. Without atlases sprites draw as plain shapes; without
// the font there is no text, and the log says so, as it does for a missing extra part unless `extraLater`
// (a browser fetches it after the start). The painter goes to `text`, which must outlive the renderer.
// Needs a current GL ES 2 (or WebGL 1) context.
GlRenderer &AttachGameRenderer(Engine::World &world, const std::filesystem::path &assets, std::unique_ptr<FontTextPainter> &text, bool extraLater = false);

}  // namespace Platform
