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

// Turns a frame's draw list into one vertex array, one index array and a few batches. A batch binds up
// to MaxPages atlas pages at once and every vertex names the one it samples (or plain colour, or the
// glyph page), so a batch ends only where the clip rectangle changes or a page more is needed. Positions are screen pixels
// from the bottom left; texture coordinates are from the page's top left. Knows no graphics API.
class SpriteBatch {
public:
	// What a vertex samples: an atlas page (tinted), nothing (plain colour) or the glyph page (alpha).
	enum class Mode : std::uint8_t { Page, Plain, Glyph };
	// Pages one batch binds (texture units beside the glyph page's; ES 2 promises 8 in all).
	static constexpr int MaxPages = 7;
	// The vertex's sampler: 0..MaxPages-1 the batch's page slot, then plain, then glyphs.
	static constexpr float PlainSampler = MaxPages;
	static constexpr float GlyphSampler = MaxPages + 1;

	struct Vertex {
		float x, y, u, v;
		std::uint8_t r, g, b, a;
		float sampler;
	};
	// A run of indices drawn with one set of pages bound and one clip.
	struct Batch {
		// The atlas pages bound to the slots, in slot order.
		int pages[MaxPages] = {};
		int pageCount = 0;
		bool clipped = false;
		Engine::Rect clip;
		// The batch's indices count from this vertex.
		std::uint32_t baseVertex = 0;
		std::uint32_t firstIndex = 0;
		std::uint32_t indexCount = 0;
	};

	// The largest vertex count one batch may reach (16-bit indices).
	static constexpr std::uint32_t MaxBatchVertices = 65535;

	explicit SpriteBatch(const Atlas &atlas) : atlas(atlas) {}
	// Draws texts through a painter (null: texts are left out).
	void SetTextPainter(TextPainter *value) { painter = value; }

	// Parts of the screen shaded over everything else.
	void SetShaded(std::vector<Engine::Rect> rects) { shaded = std::move(rects); }
	// Lists a whole frame: keeps the arrays' storage, so a steady frame allocates nothing.
	void Build(const Engine::DrawList &list, const Engine::Screen &screen);

	std::span<const Vertex> Vertices() const { return vertices; }
	std::span<const std::uint16_t> Indices() const { return indices; }
	std::span<const Batch> Batches() const { return batches; }

	// Adds one polygon that its first point sees whole (drawn as a fan from it) with texture coordinates and colour, turned
	// by the current item's rotation about its centre. Used by the item drawers and the text painter.
	void Polygon(std::span<const Engine::Vec2> points, std::span<const Engine::Vec2> uvs, Mode mode, int page);
	// Adds an axis-aligned quad in the current item's frame (before turning): corners and uv corners.
	void Quad(Engine::Rect rect, Engine::Vec2 uvMin, Engine::Vec2 uvMax, Mode mode, int page);
	// Sets the colour and the turn (degrees about a centre) of what Polygon and Quad add next.
	void SetPen(Engine::Color color, float rotation, Engine::Vec2 centre);

private:
	void Item(const Engine::DrawItem &item, float uiScale);
	void Picture(const Engine::DrawItem &item, float uiScale);
	void Sliced(Engine::Rect rect, const float border[4], Engine::Vec2 uvMin, Engine::Vec2 uvMax, Engine::Vec2 pagePixel, bool flip, int page, float uiScale);
	void Filled(const Engine::DrawItem &item, Engine::Rect rect, Engine::Vec2 uvMin, Engine::Vec2 uvMax, Mode mode, int page);
	void Radial(Engine::Rect rect, float fill, int origin, Engine::Vec2 uvMin, Engine::Vec2 uvMax, Mode mode, int page);
	// The batch new geometry of a page (or none, -1) goes into, starting a new one where needed, and
	// the sampler its vertices use.
	Batch &Target(Mode mode, int page, std::uint32_t newVertices, float &sampler);

	const Atlas &atlas;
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
