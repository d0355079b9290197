#pragma once

namespace Engine {
class DrawList;
struct DrawItem;
}  // namespace Engine

namespace Platform {

class SpriteBatch;

// Draws text items as glyph quads into a sprite batch (the glyphs come from one alpha page).
class TextPainter {
public:
	// The glyph page: 8-bit alpha, rows from the top, and which rows changed since MarkUploaded; the rows
	// from usedRows down hold nothing yet (no glyph, nor a glyph's padding).
	struct GlyphPage {
		int width = 0, height = 0;
		const unsigned char *alpha = nullptr;
		bool resized = false;
		int dirtyTop = 0, dirtyBottom = 0;
		int usedRows = 0;
	};

	virtual ~TextPainter() = default;
	// Makes every glyph of the frame's texts resident before any is drawn.
	virtual void Prepare(const Engine::DrawList &list) = 0;
	// Adds one text item's glyphs (the batch's pen already holds its colour and turn).
	virtual void Paint(const Engine::DrawItem &item, SpriteBatch &batch) = 0;
	// The page the glyph vertices sample.
	virtual GlyphPage Page() const = 0;
	// Tells the painter that the page as it stands is on the graphics side.
	virtual void MarkUploaded() = 0;
};

}  // namespace Platform
