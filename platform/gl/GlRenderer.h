#pragma once

#include "engine/Math.h"
#include "engine/render/Renderer.h"
#include "platform/gl/Atlas.h"
#include "platform/gl/SheetPacker.h"
#include "platform/gl/SpriteBatch.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {
class Log;
}

namespace Platform {

class TextPainter;

// Draws the draw list with OpenGL ES 2.0 (WebGL 1 in a browser): one streamed vertex buffer, the atlas
// pages and the glyph page packed onto as few textures as hold them (one for the game's art), and one
// draw call per batch of the sprite batch.
class GlRenderer : public Engine::Renderer {
public:
	// Needs a current ES 2 context; uploads the atlas pages. Throws std::runtime_error when the shaders fail.
	explicit GlRenderer(Atlas atlas);
	~GlRenderer() override;
	GlRenderer(const GlRenderer &) = delete;
	GlRenderer &operator=(const GlRenderer &) = delete;

	void Present(const Engine::DrawList &list, const Engine::Screen &screen) override;

	// The drawable's size in pixels (a high-density window has more pixels than the screen it maps).
	// Zero or less: the screen's size.
	void SetViewport(int width, int height);
	// What shows where nothing draws.
	void SetClearColor(Engine::Color color) { clearColor = color; }
	// Parts of the screen shaded over everything (a phone's notch and home bar).
	void SetShaded(std::vector<Engine::Rect> rects) { batch.SetShaded(std::move(rects)); }
	// Draws texts through a painter (null: no texts).
	void SetTextPainter(TextPainter *painter);

	// Adds the pages of a folder that are not in the atlas yet (they arrived after the start: a later
	// download), on the sheets' free room or a new sheet; returns how many were added.
	int AddPages(const std::filesystem::path &folder, Engine::Log &log);

	const Atlas &GetAtlas() const { return atlas; }
	// The size of the square glyph page the sheets hold: the text painter's font atlas must be this size.
	int GlyphPageSize() const { return glyphSize; }
	// Draw calls of the last frame and the most in any frame.
	int LastDrawCalls() const { return lastDrawCalls; }
	int MaxDrawCalls() const { return maxDrawCalls; }
	// The geometry of the last frame.
	const SpriteBatch &Batch() const { return batch; }
	// The drawn frame (before it is shown), RGBA with rows from the top; width and height are set.
	std::vector<std::uint8_t> ReadPixels(int &width, int &height) const;

private:
	void UploadGlyphs();
	// Makes the texture of the packer's sheet when it has none yet, and uploads a page to its place.
	void Upload(std::size_t page);

	Atlas atlas;
	SpriteBatch batch;
	SheetPacker packer;
	std::vector<SpriteBatch::Placement> placements;
	SpriteBatch::Placement glyphs;
	TextPainter *painter = nullptr;
	std::vector<unsigned> sheetTextures;
	unsigned blankTexture = 0;
	// The glyph page's place on its sheet is this many pixels square.
	int glyphSize = 0;
	std::vector<std::uint8_t> glyphRows;
	// The glyph page's rows from the top that its place on the sheet holds as they stand on the page.
	int glyphRowsSent = 0;
	unsigned program = 0;
	unsigned vertexBuffer = 0;
	unsigned indexBuffer = 0;
	int uScreen = -1;
	int aPosition = 0, aUv = 0, aColor = 0;
	int viewWidth = 0, viewHeight = 0;
	int lastWidth = 0, lastHeight = 0;
	Engine::Color clearColor{0.05f, 0.07f, 0.16f, 1};
	int lastDrawCalls = 0;
	int maxDrawCalls = 0;
};

}  // namespace Platform
