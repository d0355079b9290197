#pragma once

#include "platform/gl/TextPainter.h"

#include <memory>

namespace Platform {

class FontAtlas;

// Draws texts with the game font: laid out as the interface measures them (TextLayout), each glyph a
// quad sampling the font atlas's alpha page.
class FontTextPainter : public TextPainter {
public:
	explicit FontTextPainter(std::unique_ptr<FontAtlas> atlas);
	~FontTextPainter() override;

	void Prepare(const Engine::DrawList &list) override;
	void Paint(const Engine::DrawItem &item, SpriteBatch &batch) override;
	GlyphPage Page() const override;
	void MarkUploaded() override;

	FontAtlas &Atlas() { return *atlas; }

private:
	std::unique_ptr<FontAtlas> atlas;
};

}  // namespace Platform
