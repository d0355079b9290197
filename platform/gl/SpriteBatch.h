#pragma once

#include "engine/Math.h"
#include "engine/render/Rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class DrawList;
class Screen;
struct DrawItem;
}  // namespace Engine

namespace Platform {

class Atlas;
class TextPainter;

// Turns a frame's draw list into one vertex array, one index array and a few batches. Atlas pages and
// the glyph page sit on sheets (the textures a renderer makes: by default one each, or several packed
// together); plain colour samples a white texel of the shapes page. Every vertex samples its batch's one
// sheet, so a batch ends only where the clip rectangle or the sheet changes. Positions are screen pixels
// from the bottom left; texture coordinates are from the sheet's top left. Knows no graphics API.
class SpriteBatch {
public:
	// Where a page sits: its sheet, its top left on it and the sheet's size, in pixels.
	struct Placement {
		int sheet = 0;
		int x = 0, y = 0;
		int sheetWidth = 1, sheetHeight = 1;
	};

	struct Vertex {
		float x, y, u, v;
		std::uint8_t r, g, b, a;
	};
	// A run of indices drawn with one sheet bound and one clip.
	struct Batch {
		// The sheet, or -1 when the run samples none (plain colour without a shapes page).
		int sheet = -1;
		bool clipped = false;
		Engine::Rect clip;
		// The batch's indices count from this vertex.
		std::uint32_t baseVertex = 0;
		std::uint32_t firstIndex = 0;
		std::uint32_t indexCount = 0;
	};

	// The largest vertex count one batch may reach (16-bit indices).
	static constexpr std::uint32_t MaxBatchVertices = 65535;

	// A batch of an atlas with every page on a sheet of its own (page i on sheet i) and the glyph page on
	// the sheet after them.
	explicit SpriteBatch(const Atlas &atlas);
	// Puts the pages (one placement per page, in page order) and the glyph page on sheets.
	void SetPlacements(std::vector<Placement> pages, Placement glyphs);
	const Placement &GlyphPlacement() const { return glyphs; }
	// Draws texts through a painter (null: texts are left out).
	void SetTextPainter(TextPainter *value) { painter = value; }
	// Parts of the screen shaded over everything else.
	void SetShaded(std::vector<Engine::Rect> rects) { shaded = std::move(rects); }

	// Lists a whole frame: keeps the arrays' storage, so a steady frame allocates nothing.
	void Build(const Engine::DrawList &list, const Engine::Screen &screen);

	std::span<const Vertex> Vertices() const { return vertices; }
	std::span<const std::uint16_t> Indices() const { return indices; }
	std::span<const Batch> Batches() const { return batches; }

	// Adds a glyph: a quad in the current item's frame showing a rectangle of the glyph page (pixels
	// from its top left). Used by the text painter.
	void Glyph(Engine::Rect rect, Engine::Vec2 pageMin, Engine::Vec2 pageMax);
	// Adds one polygon that its first point sees whole (drawn as a fan from it) with texture coordinates
	// on a sheet and the pen's colour, turned by the pen's rotation about its centre.
	void Polygon(std::span<const Engine::Vec2> points, std::span<const Engine::Vec2> uvs, int sheet);
	// Adds an axis-aligned quad in the current item's frame (before turning): corners and uv corners.
	void Quad(Engine::Rect rect, Engine::Vec2 uvMin, Engine::Vec2 uvMax, int sheet);
	// Sets the colour and the turn (degrees about a centre) of what Polygon and Quad add next.
	void SetPen(Engine::Color color, float rotation, Engine::Vec2 centre);

private:
	void Item(const Engine::DrawItem &item, float uiScale);
	void Picture(const Engine::DrawItem &item, float uiScale);
	void Sliced(Engine::Rect rect, const float border[4], Engine::Vec2 uvMin, Engine::Vec2 uvMax, Engine::Vec2 pagePixel, bool flip, int sheet, float uiScale);
	void Filled(const Engine::DrawItem &item, Engine::Rect rect, Engine::Vec2 uvMin, Engine::Vec2 uvMax, int sheet);
	void Radial(Engine::Rect rect, float fill, int origin, Engine::Vec2 uvMin, Engine::Vec2 uvMax, int sheet);
	// Where plain colour samples: the middle of the shapes page's disc.
	void FindWhite();
	// The batch new geometry of a sheet (or none, -1) goes into, starting a new one where needed.
	Batch &Target(int sheet, std::uint32_t newVertices);

	const Atlas &atlas;
	std::vector<Placement> placements;
	Placement glyphs;
	bool glyphsPlaced = false;
	int whiteSheet = -1;
	Engine::Vec2 whiteUv;
	TextPainter *painter = nullptr;
	std::vector<Vertex> vertices;
	std::vector<std::uint16_t> indices;
	std::vector<Batch> batches;
	std::vector<Engine::Rect> shaded;
	bool itemClipped = false;
	Engine::Rect itemClip;
	std::uint8_t pen[4] = {255, 255, 255, 255};
	float penCos = 1, penSin = 0;
	Engine::Vec2 penCentre;
};

}  // namespace Platform
