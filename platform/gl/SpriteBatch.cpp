/*
 * Turns draw items into quads and fans, merging neighbours that can be drawn together. Build walks
 * the list in order; each item sets the clip and the pen, then goes to the text painter or to the
 * picture path, which picks a plain, nine-slice or partly filled shape. The shapes end in Polygon,
 * which turns the points, asks Target for a batch and appends vertices and indices. Clip and pen
 * are shared state, so they must be set before geometry is added. Texture coordinates are computed
 * from the placements, so changing those needs a new Build.
 */
#include "platform/gl/SpriteBatch.h"

#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "platform/gl/Atlas.h"
#include "platform/gl/TextPainter.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace Platform {

using Engine::Rect;
using Engine::Vec2;

namespace {

std::uint8_t Channel(float value)
{
	// Rounds to the nearest step: 0.55 gives 140.25 and is stored as 140.
	return static_cast<std::uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The page coordinate of a point of a rectangle whose top left shows uvMin and bottom right uvMax.
Vec2 UvAt(Rect rect, Vec2 uvMin, Vec2 uvMax, Vec2 p)
{
	const float sx = rect.width > 0 ? (p.x - rect.x) / rect.width : 0;
	// Screen y runs up and page rows run down, so the rectangle's top edge gives uvMin.y.
	const float sy = rect.height > 0 ? (rect.YMax() - p.y) / rect.height : 0;
	return {uvMin.x + sx * (uvMax.x - uvMin.x), uvMin.y + sy * (uvMax.y - uvMin.y)};
}

// The largest rectangle of an aspect (width over height) centred in a rectangle.
Rect Fit(Rect rect, float aspect)
{
	if (aspect <= 0 || rect.height <= 0)
		return rect;
	// A 200 by 100 rectangle with aspect 1 is too wide: w becomes 100 and x moves right by 50.
	if (rect.width / rect.height > aspect) {
		const float w = rect.height * aspect;
		return {rect.x + (rect.width - w) / 2, rect.y, w, rect.height};
	}
	const float h = rect.width / aspect;
	return {rect.x, rect.y + (rect.height - h) / 2, rect.width, h};
}

}  // namespace

SpriteBatch::SpriteBatch(const Atlas &source) : atlas(source)
{
	for (const Atlas::Page &page : atlas.Pages())
		placements.push_back({static_cast<int>(placements.size()), 0, 0, page.width, page.height});
	glyphs.sheet = static_cast<int>(placements.size());
	FindWhite();
}

void SpriteBatch::SetPlacements(std::vector<Placement> pages, Placement glyphPlacement)
{
	placements = std::move(pages);
	glyphs = glyphPlacement;
	// From here on Build keeps this placement instead of deriving one from the painter's page.
	glyphsPlaced = true;
	FindWhite();
}

void SpriteBatch::FindWhite()
{
	const Atlas::Frame *disc = atlas.Disc();
	if (!disc || static_cast<std::size_t>(disc->page) >= placements.size()) {
		whiteSheet = -1;
		whiteUv = {0, 0};
		return;
	}
	const Placement &on = placements[static_cast<std::size_t>(disc->page)];
	whiteSheet = on.sheet;
	// A disc at x 10 and 32 wide, on a page placed at x 100 of a 1024 wide sheet, gives u = (110 +
	// 16) / 1024.
	whiteUv = {(static_cast<float>(on.x + disc->x) + static_cast<float>(disc->width) / 2) / static_cast<float>(on.sheetWidth),
		(static_cast<float>(on.y + disc->y) + static_cast<float>(disc->height) / 2) / static_cast<float>(on.sheetHeight)};
}

void SpriteBatch::Build(const Engine::DrawList &list, const Engine::Screen &screen)
{
	vertices.clear();
	indices.clear();
	batches.clear();
	if (painter) {
		// Comes before the page size is read, because Glyph divides by that size.
		painter->Prepare(list);
		// Unplaced, the glyph page is a sheet of its own of the page's size.
		if (!glyphsPlaced) {
			const TextPainter::GlyphPage page = painter->Page();
			glyphs = {static_cast<int>(placements.size()), 0, 0, std::max(1, page.width), std::max(1, page.height)};
		}
	}
	// Nine-slice corners are drawn for the interface's reference size and scale with the screen.
	const float uiScale = std::min(static_cast<float>(screen.Width()) / 1080.0f, static_cast<float>(screen.Height()) / 1920.0f);
	// A 540 by 1920 screen gives uiScale 0.5, the smaller of the two ratios. The arrays keep the
	// list's order.
	for (const Engine::DrawItem &item : list.Items())
		Item(item, uiScale);
	// The last item's clip and turn must not carry over to the shading.
	itemClipped = false;
	SetPen({0, 0, 0, 0.55f}, 0, {});
	for (const Rect &rect : shaded)
		Quad(rect, whiteUv, whiteUv, whiteSheet);
}

void SpriteBatch::SetPen(Engine::Color color, float rotation, Vec2 centre)
{
	pen[0] = Channel(color.r);
	pen[1] = Channel(color.g);
	pen[2] = Channel(color.b);
	pen[3] = Channel(color.a);
	// With y running up, a positive rotation turns counterclockwise.
	const float radians = rotation * Engine::DegToRad;
	penCos = std::cos(radians);
	penSin = std::sin(radians);
	penCentre = centre;
}

void SpriteBatch::Item(const Engine::DrawItem &item, float uiScale)
{
	if (item.color.a <= 0 || item.rect.width <= 0 || item.rect.height <= 0)
		return;
	// Target compares the clip with the last batch's, so it is set before any geometry is added.
	itemClipped = item.clipped;
	itemClip = item.clip;
	if (itemClipped && (itemClip.width <= 0 || itemClip.height <= 0))
		return;
	SetPen(item.color, item.rotation, item.rect.Center());
	if (item.kind == Engine::DrawKind::Text) {
		if (painter && !item.text.empty())
			painter->Paint(item, *this);
		return;
	}
	Picture(item, uiScale);
}

void SpriteBatch::Picture(const Engine::DrawItem &item, float uiScale)
{
	if (item.filled && item.fill <= 0)
		return;
	const Atlas::Frame *frame = atlas.Find(item.sprite);
	// A named sprite without art still reads as a shape: a disc in the world, a rounded panel in the
	// interface. Fills and unnamed rectangles stay plain.
	const bool shaped = !frame && !item.sprite.empty() && !item.filled && atlas.Disc();
	// If there is no panel, the frame stays null and the plain branch below draws the item.
	if (shaped)
		frame = item.kind == Engine::DrawKind::Sprite ? atlas.Disc() : atlas.Panel();
	if (!frame) {
		if (item.filled)
			Filled(item, item.rect, whiteUv, whiteUv, whiteSheet);
		else
			Quad(item.rect, whiteUv, whiteUv, whiteSheet);
		return;
	}
	const Placement &on = placements[static_cast<std::size_t>(frame->page)];
	const Vec2 pixel{1.0f / static_cast<float>(on.sheetWidth), 1.0f / static_cast<float>(on.sheetHeight)};
	const auto left = static_cast<float>(on.x + frame->x), top = static_cast<float>(on.y + frame->y);
	Vec2 uvMin{left * pixel.x, top * pixel.y};
	Vec2 uvMax{(left + static_cast<float>(frame->width)) * pixel.x, (top + static_cast<float>(frame->height)) * pixel.y};
	// Mirrors by swapping the u ends while the rectangle stays put. uvMin.x is then the larger
	// one, which Sliced has to allow for.
	if (item.flipX)
		std::swap(uvMin.x, uvMax.x);
	const Rect rect = item.preserveAspect ? Fit(item.rect, static_cast<float>(frame->width) / static_cast<float>(frame->height)) : item.rect;
	// A fill goes before slicing: a filled frame with borders is stretched as one piece.
	if (item.filled)
		Filled(item, rect, uvMin, uvMax, on.sheet);
	else if (frame->sliced)
		Sliced(rect, frame->border, uvMin, uvMax, pixel, item.flipX, on.sheet, uiScale);
	else
		Quad(rect, uvMin, uvMax, on.sheet);
}

void SpriteBatch::Sliced(Rect rect, const float border[4], Vec2 uvMin, Vec2 uvMax, Vec2 pagePixel, bool flip, int sheet, float uiScale)
{
	// Corner sizes on the screen: left, bottom, right, top (a flipped frame shows its right corner on the left).
	float l = border[0], b = border[1], r = border[2], t = border[3];
	// Flipped, u falls from left to right, so the steps are negative. On a page 100 wide, a frame
	// from 0 to 50 with borders 10 and 5 gets the u values 0.5, 0.45, 0.1 and 0.
	const float ul = (flip ? -l : l) * pagePixel.x, ur = (flip ? -r : r) * pagePixel.x;
	if (flip)
		std::swap(l, r);
	// Corners shrink together when the rectangle is too small to hold them.
	const float fitX = l + r > 0 ? std::min(uiScale, rect.width / (l + r)) : uiScale;
	// Borders of 20 and 20 on a side of 30 at uiScale 1 scale by 0.75 to 15 each; the middle cells
	// then have no size and are skipped below.
	const float fitY = b + t > 0 ? std::min(uiScale, rect.height / (b + t)) : uiScale;
	const std::array<float, 4> xs{rect.x, rect.x + l * fitX, rect.XMax() - r * fitX, rect.XMax()};
	const std::array<float, 4> ys{rect.y, rect.y + b * fitY, rect.YMax() - t * fitY, rect.YMax()};
	const std::array<float, 4> us{uvMin.x, uvMin.x + (flip ? ur : ul), uvMax.x - (flip ? ul : ur), uvMax.x};
	// Page rows run down while the screen runs up: the bottom row of the screen shows uvMax.y.
	const float bottom = border[1] * pagePixel.y, top = border[3] * pagePixel.y;
	const std::array<float, 4> vs{uvMax.y, uvMax.y - bottom, uvMin.y + top, uvMin.y};
	for (int j = 0; j < 3; ++j)
		for (int i = 0; i < 3; ++i) {
			// Quad takes the upper edge's v as its minimum, so vs[j + 1] comes before vs[j].
			const Rect cell = Rect::FromMinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]});
			if (cell.width > 0 && cell.height > 0)
				Quad(cell, {us[i], vs[j + 1]}, {us[i + 1], vs[j]}, sheet);
		}
}

void SpriteBatch::Filled(const Engine::DrawItem &item, Rect rect, Vec2 uvMin, Vec2 uvMax, int sheet)
{
	const float fill = std::clamp(item.fill, 0.0f, 1.0f);
	Rect shown = rect;
	switch (item.fillMethod) {
	case Engine::FillMethod::Horizontal:
		// At fill 0.25 a width of 200 shows 50, from the left edge or, with origin 1, starting 150
		// further right.
		shown.width = rect.width * fill;
		if (item.fillOrigin == 1)
			shown.x = rect.XMax() - shown.width;
		break;
	case Engine::FillMethod::Vertical:
		shown.height = rect.height * fill;
		if (item.fillOrigin == 1)
			shown.y = rect.YMax() - shown.height;
		break;
	case Engine::FillMethod::Radial360: Radial(rect, fill, item.fillOrigin, uvMin, uvMax, sheet); return;
	}
	// Coordinates are looked up against the full rectangle, so the picture is cropped, not
	// squeezed.
	Quad(shown, UvAt(rect, uvMin, uvMax, {shown.x, shown.YMax()}), UvAt(rect, uvMin, uvMax, {shown.XMax(), shown.y}), sheet);
}

void SpriteBatch::Radial(Rect rect, float fill, int origin, Vec2 uvMin, Vec2 uvMax, int sheet)
{
	if (fill >= 1) {
		Quad(rect, uvMin, uvMax, sheet);
		return;
	}
	// A clockwise sweep from the origin's side (bottom, right, top, left), cut along the rectangle's edge:
	// a fan from the centre through the sweep's ends and every corner between them.
	const Vec2 c = rect.Center();
	const float hw = rect.width / 2, hh = rect.height / 2;
	const float start = (std::array<float, 4>{-90, 0, 90, 180}[static_cast<std::size_t>(std::clamp(origin, 0, 3))]) * Engine::DegToRad;
	const float sweep = fill * 2 * std::numbers::pi_v<float>;
	// Follows a ray from the centre to the nearer of the side and the top or bottom edge. With hw
	// 50 and hh 20, 45 degrees gives k of about 28.3 and the point (20, 20) from the centre. The
	// 1e-6 tests avoid dividing by zero on an axis.
	auto edge = [&](float angle) {
		const float dx = std::cos(angle), dy = std::sin(angle);
		const float k = std::min(std::abs(dx) > 1e-6f ? hw / std::abs(dx) : 1e30f, std::abs(dy) > 1e-6f ? hh / std::abs(dy) : 1e30f);
		return Vec2{c.x + dx * k, c.y + dy * k};
	};
	// Corners outside the sweep sort last.
	std::array<float, 4> corners{10, 10, 10, 10};
	int cornerCount = 0;
	for (const Vec2 corner : {Vec2{hw, hh}, Vec2{-hw, hh}, Vec2{-hw, -hh}, Vec2{hw, -hh}}) {
		// How far clockwise from the start the corner lies.
		float along = start - std::atan2(corner.y, corner.x);
		// The difference can be as low as -1.5 pi; adding two full turns makes it positive, as
		// fmod keeps the sign.
		along = std::fmod(along + 4 * std::numbers::pi_v<float>, 2 * std::numbers::pi_v<float>);
		if (along > 0 && along < sweep)
			corners[static_cast<std::size_t>(cornerCount++)] = along;
	}
	// Unused slots hold 10, more than a full turn of about 6.28, so the found corners come first,
	// in sweep order.
	std::sort(corners.begin(), corners.end());
	// Seven is the most needed: the centre, both sweep ends and four corners. A square at fill
	// 0.25 from the bottom uses four: centre, bottom middle, bottom left corner, left middle.
	std::array<Vec2, 7> points{};
	std::array<Vec2, 7> uvs{};
	std::size_t n = 0;
	points[n++] = c;
	points[n++] = edge(start);
	for (int i = 0; i < cornerCount; ++i)
		points[n++] = edge(start - corners[static_cast<std::size_t>(i)]);
	points[n++] = edge(start - sweep);
	for (std::size_t i = 0; i < n; ++i)
		uvs[i] = UvAt(rect, uvMin, uvMax, points[i]);
	// A fan from the centre covers the sweep even past half a turn (every edge point is seen from it).
	Polygon(std::span<const Vec2>(points.data(), n), std::span<const Vec2>(uvs.data(), n), sheet);
}

void SpriteBatch::Glyph(Rect rect, Vec2 pageMin, Vec2 pageMax)
{
	const auto w = static_cast<float>(glyphs.sheetWidth), h = static_cast<float>(glyphs.sheetHeight);
	const auto x = static_cast<float>(glyphs.x), y = static_cast<float>(glyphs.y);
	Quad(rect, {(x + pageMin.x) / w, (y + pageMin.y) / h}, {(x + pageMax.x) / w, (y + pageMax.y) / h}, glyphs.sheet);
}

void SpriteBatch::Quad(Rect rect, Vec2 uvMin, Vec2 uvMax, int sheet)
{
	// Counterclockwise from the bottom left; the lower two points take uvMax.y because v runs
	// down.
	const std::array<Vec2, 4> points{Vec2{rect.x, rect.y}, Vec2{rect.XMax(), rect.y}, Vec2{rect.XMax(), rect.YMax()}, Vec2{rect.x, rect.YMax()}};
	const std::array<Vec2, 4> uvs{Vec2{uvMin.x, uvMax.y}, Vec2{uvMax.x, uvMax.y}, Vec2{uvMax.x, uvMin.y}, Vec2{uvMin.x, uvMin.y}};
	Polygon(points, uvs, sheet);
}

void SpriteBatch::Polygon(std::span<const Vec2> points, std::span<const Vec2> uvs, int sheet)
{
	const auto count = static_cast<std::uint32_t>(points.size());
	if (count < 3 || uvs.size() < points.size())
		return;
	// Target may start a batch at the current vertex count, so it must run before first is worked
	// out and before vertices are added.
	Batch &batch = Target(sheet, count);
	const auto first = static_cast<std::uint16_t>(vertices.size() - batch.baseVertex);
	for (std::size_t i = 0; i < points.size(); ++i) {
		const Vec2 d{points[i].x - penCentre.x, points[i].y - penCentre.y};
		const Vec2 p{penCentre.x + d.x * penCos - d.y * penSin, penCentre.y + d.x * penSin + d.y * penCos};
		vertices.push_back({p.x, p.y, uvs[i].x, uvs[i].y, pen[0], pen[1], pen[2], pen[3]});
	}
	// Four points give the triangles 0 1 2 and 0 2 3, which is the six indices counted below.
	for (std::uint32_t k = 1; k + 1 < count; ++k) {
		indices.push_back(first);
		indices.push_back(static_cast<std::uint16_t>(first + k));
		indices.push_back(static_cast<std::uint16_t>(first + k + 1));
	}
	batch.indexCount += (count - 2) * 3;
}

SpriteBatch::Batch &SpriteBatch::Target(int sheet, std::uint32_t newVertices)
{
	bool fresh = batches.empty();
	if (!fresh) {
		const Batch &last = batches.back();
		// Clip rectangles matter only when both sides are clipped, and a sheet of -1 fits with
		// whichever sheet the batch has. The vertex limit keeps the highest index at 65534, within
		// 16 bits.
		fresh = last.clipped != itemClipped || (itemClipped && !(last.clip == itemClip)) || (sheet >= 0 && last.sheet >= 0 && last.sheet != sheet) ||
			vertices.size() - last.baseVertex + newVertices > MaxBatchVertices;
	}
	if (fresh) {
		Batch batch;
		batch.clipped = itemClipped;
		batch.clip = itemClip;
		batch.baseVertex = static_cast<std::uint32_t>(vertices.size());
		batch.firstIndex = static_cast<std::uint32_t>(indices.size());
		batches.push_back(batch);
	}
	Batch &batch = batches.back();
	// A batch begun by geometry without a sheet takes the first real sheet that joins it.
	if (sheet >= 0 && batch.sheet < 0)
		batch.sheet = sheet;
	return batch;
}

}  // namespace Platform
