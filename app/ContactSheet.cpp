/*
 * Turns the loaded atlases into one tall picture in memory and saves it as a PNG. Layout places
 * headings, backings, pictures and names as entries in sheet pixels, with y running down, and
 * finds the sheet's height. Write then goes through those entries once per band, draws the ones
 * that touch it offscreen, and copies the pixels into the sheet. The window is made first because
 * the GL calls after it need a current context. Failures, returned or thrown, end as false with
 * error set.
 */
#include "app/ContactSheet.h"

#include "engine/Log.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "platform/font/FontAtlas.h"
#include "platform/font/FontStack.h"
#include "platform/gl/Atlas.h"
#include "platform/gl/FontTextPainter.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/ImageFile.h"
#include "platform/sdl/SdlWindow.h"

#include <GLES2/gl2.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

namespace App {

namespace {

constexpr int Width = 1600;
constexpr int Columns = 10;
// 1600 / 10 gives cells 160 pixels wide; the 24 taken off for Picture leaves 136, with a margin of
// 12 on each side.
constexpr float Cell = static_cast<float>(Width) / Columns;
constexpr float Picture = Cell - 24;
constexpr float LabelHeight = 30;
constexpr float HeadingHeight = 56;
// The sheet is drawn in bands of this height (a target of the whole sheet could pass the GL's limits).
constexpr int Band = 1024;

// One thing on the sheet, in pixels from the sheet's top left.
struct Entry {
	Engine::DrawKind kind;
	std::string sprite;
	std::string text;
	Engine::Rect rect;
	float fontSize = 0;
	Engine::Color color = Engine::Color::White();
	bool fit = false;
};

// Lays the frames out: a heading per page, then its sprites in rows, each over its name.
std::vector<Entry> Layout(const Platform::Atlas &atlas, int &height)
{
	// The map sorts by page index, so the headings follow the order of the pages.
	std::map<int, std::vector<std::string>> byPage;
	for (const std::string &name : atlas.SpriteNames())
		byPage[atlas.Find(name)->page].push_back(name);
	std::vector<Entry> entries;
	float y = 16;
	for (const auto &[page, names] : byPage) {
		entries.push_back({Engine::DrawKind::Text, {}, atlas.Pages()[static_cast<std::size_t>(page)].name + " (" + std::to_string(names.size()) + ")",
			{20, y, Width - 40.0f, HeadingHeight}, 34, {1, 0.85f, 0.3f, 1}, false});
		y += HeadingHeight;
		for (std::size_t i = 0; i < names.size(); ++i) {
			const float x = static_cast<float>(i % Columns) * Cell;
			// A new row starts before its first sprite: with 23 names, at i = 10 and i = 20. The
			// last row's height is therefore still missing when the loop ends.
			if (i > 0 && i % Columns == 0)
				y += Picture + LabelHeight + 16;
			const Platform::Atlas::Frame &frame = *atlas.Find(names[i]);
			// A window's frame shows its slicing at a panel's proportions; pictures keep their own.
			const Engine::Rect box = frame.sliced ? Engine::Rect{x + 12, y + Picture * 0.2f, Picture, Picture * 0.6f} : Engine::Rect{x + 12, y, Picture, Picture};
			// A faint white backing, added ahead of the picture and the name so that it comes
			// before them in the draw list.
			entries.push_back({Engine::DrawKind::Image, {}, {}, {x + 6, y - 6, Cell - 12, Picture + LabelHeight + 8}, 0, {1, 1, 1, 0.06f}, false});
			entries.push_back({Engine::DrawKind::Image, names[i], {}, box, 0, Engine::Color::White(), !frame.sliced});
			entries.push_back({Engine::DrawKind::Text, {}, names[i], {x + 8, y + Picture + 2, Cell - 16, LabelHeight}, 13, {0.85f, 0.9f, 1, 1}, false});
		}
		// Closes the last row, full or not, and leaves a gap before the next heading. A single
		// page of up to 10 sprites ends at 16 + 56 + 136 + 30 + 40 = 278.
		y += Picture + LabelHeight + 40;
	}
	height = static_cast<int>(y);
	return entries;
}

}  // namespace

bool ContactSheet::Write(const std::filesystem::path &assets, const std::filesystem::path &file, std::string &error)
{
	try {
		Platform::SdlWindow::Options options;
		options.hidden = true;
		options.width = 64;
		options.height = 64;
		Platform::SdlWindow window(options);
		Engine::Log log;
		Platform::Atlas atlas = Platform::Atlas::LoadFolder(assets / "Atlas", log);
		if (atlas.Empty()) {
			error = "no texture atlases in " + (assets / "Atlas").string();
			return false;
		}
		int height = 0;
		const std::vector<Entry> entries = Layout(atlas, height);
		// The atlas is moved away here, so Layout has to run before; the entries keep their own
		// copies of the names.
		Platform::GlRenderer renderer(std::move(atlas));
		const int glyphs = renderer.GlyphPageSize();
		Platform::FontTextPainter painter(std::make_unique<Platform::FontAtlas>(Platform::FontStack::LoadGame(assets / "Fonts", log), glyphs, glyphs));
		renderer.SetTextPainter(&painter);

		// An offscreen target of one band.
		GLuint texture = 0, framebuffer = 0;
		glGenTextures(1, &texture);
		glBindTexture(GL_TEXTURE_2D, texture);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, Width, Band, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
		glGenFramebuffers(1, &framebuffer);
		glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
		Engine::Screen screen;
		screen.SetSize(Width, Band);
		renderer.SetViewport(Width, Band);
		std::vector<std::uint8_t> sheet(static_cast<std::size_t>(Width) * static_cast<std::size_t>(height) * 4);
		Engine::DrawList list;
		// A sheet 2500 high takes bands at 0, 1024 and 2048, and the last one gives only 2500 -
		// 2048 = 452 rows.
		for (int top = 0; top < height; top += Band) {
			list.Clear();
			for (const Entry &e : entries) {
				// An entry that crosses a band's edge passes this test in both bands and is drawn
				// in each, so its two parts meet in the sheet.
				if (e.rect.y + e.rect.height < static_cast<float>(top) || e.rect.y > static_cast<float>(top + Band))
					continue;
				Engine::DrawItem &item = list.Add();
				item.kind = e.kind;
				item.sprite = e.sprite;
				item.text = e.text;
				item.fontSize = e.fontSize;
				item.color = e.color;
				item.preserveAspect = e.fit;
				item.alignment = Engine::TextAlignment::UpperCenter;
				// Size tells headings (34) from sprite names (13): headings sit at the left, names
				// centred under their pictures.
				if (e.kind == Engine::DrawKind::Text && e.fontSize > 20)
					item.alignment = Engine::TextAlignment::MiddleLeft;
				// Sheet rows run down; the band's screen runs up from its bottom.
				item.rect = {e.rect.x, static_cast<float>(top + Band) - e.rect.y - e.rect.height, e.rect.width, e.rect.height};
			}
			renderer.Present(list, screen);
			int w = 0, h = 0;
			const std::vector<std::uint8_t> band = renderer.ReadPixels(w, h);
			const int rows = std::min(Band, height - top);
			// Takes the band's rows as running from the top down, each Width pixels of 4 bytes, so
			// a short last band is cut at its bottom.
			std::memcpy(sheet.data() + static_cast<std::size_t>(top) * Width * 4, band.data(), static_cast<std::size_t>(rows) * Width * 4);
		}
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		glDeleteFramebuffers(1, &framebuffer);
		glDeleteTextures(1, &texture);
		if (!Platform::WritePng(file, Width, height, sheet)) {
			error = "cannot write " + file.string();
			return false;
		}
		return true;
	} catch (const std::exception &e) {
		error = e.what();
		return false;
	}
}

}  // namespace App
