#include "platform/gl/FontTextPainter.h"

#include "engine/render/DrawList.h"
#include "engine/ui/TextLayout.h"
#include "platform/font/FontAtlas.h"
#include "platform/font/FontStack.h"
#include "platform/gl/SpriteBatch.h"

namespace Platform {

FontTextPainter::FontTextPainter(std::unique_ptr<FontAtlas> fontAtlas) : atlas(std::move(fontAtlas)) {}

FontTextPainter::~FontTextPainter() = default;

void FontTextPainter::Prepare(const Engine::DrawList &list)
{
	// A page cleared to make room drops glyphs found before: then every text is made resident again.
	for (int pass = 0; pass < 2; ++pass) {
		bool kept = true;
		for (const Engine::DrawItem &item : list.Items())
			if (item.kind == Engine::DrawKind::Text && !item.text.empty() && item.fontSize > 0)
				kept = atlas->Prepare(item.text, item.fontSize) && kept;
		if (kept)
			return;
	}
}

void FontTextPainter::Paint(const Engine::DrawItem &item, SpriteBatch &batch)
{
	if (item.fontSize <= 0)
		return;
	// The draw list's text is already fitted to its box; rounding between reference units and
	// pixels can still leave a line a hair wider, which shrinks to the box rather than running past it.
	float fontSize = item.fontSize;
	Engine::TextLayout layout = Engine::TextLayout::Lay(item.text, fontSize, item.wrap, item.rect.width, atlas->GetFont());
	if (!item.wrap && item.rect.width > 0 && layout.Width() > item.rect.width) {
		fontSize *= item.rect.width / layout.Width();
		layout = Engine::TextLayout::Lay(item.text, fontSize, false, item.rect.width, atlas->GetFont());
	}
	const float top = layout.Top(item.rect, item.alignment);
	for (const Engine::TextLayout::Glyph &g : layout.Glyphs()) {
		if (g.space)
			continue;
		const FontAtlas::Glyph *glyph = atlas->Find(g.codePoint, item.fontSize);
		if (!glyph || glyph->width <= 0 || glyph->height <= 0 || glyph->pixelSize <= 0)
			continue;
		const float scale = fontSize / glyph->pixelSize;
		const float baseline = top - layout.Ascent() - static_cast<float>(g.line) * layout.LineHeight();
		const float x = layout.LineLeft(g.line, item.rect, item.alignment) + g.left + glyph->offsetX * scale;
		const float yTop = baseline - glyph->offsetY * scale;
		const float w = static_cast<float>(glyph->width) * scale, h = static_cast<float>(glyph->height) * scale;
		const auto gx = static_cast<float>(glyph->x), gy = static_cast<float>(glyph->y);
		batch.Glyph({x, yTop - h, w, h}, {gx, gy}, {gx + static_cast<float>(glyph->width), gy + static_cast<float>(glyph->height)});
	}
}

TextPainter::GlyphPage FontTextPainter::Page() const
{
	GlyphPage page;
	page.width = atlas->Width();
	page.height = atlas->Height();
	page.alpha = atlas->Pixels().data();
	page.resized = atlas->Resized();
	page.dirtyTop = atlas->DirtyTop();
	page.dirtyBottom = atlas->DirtyBottom();
	page.usedRows = atlas->UsedRows();
	return page;
}

void FontTextPainter::MarkUploaded()
{
	atlas->MarkUploaded();
}

}  // namespace Platform
