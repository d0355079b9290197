#include "engine/ui/FitCheck.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>

namespace Engine {

namespace {
// Half a pixel of slack for rounding.
constexpr float Slack = 0.5f;

bool Inside(const Rect &inner, const Rect &outer)
{
	return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.XMax() <= outer.XMax() + Slack && inner.YMax() <= outer.YMax() + Slack;
}

// Whether a rectangle reaches more than a margin past another.
bool Overflows(const Rect &inner, const Rect &outer, float margin)
{
	return inner.x < outer.x - margin || inner.y < outer.y - margin || inner.XMax() > outer.XMax() + margin || inner.YMax() > outer.YMax() + margin;
}

bool TakesTouches(const Object &object)
{
	for (const auto &c : object.Components()) {
		const auto *handler = dynamic_cast<const PointerHandler *>(c.get());
		if (handler && c->IsActiveAndEnabled() && (handler->TakesPress() || handler->TakesDrag()))
			return true;
	}
	return false;
}

// The screen bounds of a rectangle in a node's own space.
Rect OnScreen(const UiNode &node, const Rect &r)
{
	const Vec2 corners[4] = {node.toScreen.Apply({r.x, r.y}), node.toScreen.Apply({r.XMax(), r.y}), node.toScreen.Apply({r.x, r.YMax()}),
		node.toScreen.Apply({r.XMax(), r.YMax()})};
	Vec2 lo = corners[0], hi = corners[0];
	for (const Vec2 &c : corners) {
		lo = {std::min(lo.x, c.x), std::min(lo.y, c.y)};
		hi = {std::max(hi.x, c.x), std::max(hi.y, c.y)};
	}
	return Rect::FromMinMax(lo, hi);
}

// Where a text's lines are drawn in its own space: its box's width, and the lines' height placed by
// the alignment (a line that keeps to one line shrinks to the box, as the renderers draw it).
Rect DrawnLines(const Text &text, const Rect &box, const TextMetrics &metrics)
{
	TextLayout layout = TextLayout::Lay(text.DisplayText(), static_cast<float>(text.fontSize), text.wrap, box.width, metrics);
	float height = layout.Height();
	if (!text.wrap && box.width > 0 && layout.Width() > box.width)
		height *= box.width / layout.Width();
	float width = std::min(layout.Width(), box.width > 0 ? box.width : layout.Width());
	const int column = static_cast<int>(text.alignment) % 3;
	const float left = column == 0 ? box.x : column == 1 ? box.x + (box.width - width) / 2 : box.XMax() - width;
	const int row = static_cast<int>(text.alignment) / 3;
	const float top = row == 0 ? box.YMax() : row == 1 ? box.y + (box.height + height) / 2 : box.y + height;
	return {left, top - height, width, height};
}
}  // namespace

std::string FitCheck::PathOf(const Object &object)
{
	std::string path = object.Name();
	for (const Object *o = object.Parent(); o; o = o->Parent()) {
		if (const Canvas *canvas = o->GetComponent<Canvas>(); canvas && canvas->IsRoot())
			break;
		path = o->Name() + "/" + path;
	}
	return path;
}

FitCheck FitCheck::Of(World &world)
{
	FitCheck check;
	const Screen &screen = world.GetScreen();
	const Rect whole{0, 0, static_cast<float>(screen.Width()), static_cast<float>(screen.Height())};
	const Rect safe = Rect::Intersect(screen.SafeArea(), whole);
	const float pointsPerPixel = screen.Dpi() > 0 ? 160.0f / screen.Dpi() : 1.0f;
	for (const UiNode &node : world.GetUi().Nodes()) {
		// Under a pixel wide it has not popped in yet, or has gone.
		if (!node.object || !node.graphic || node.alpha <= 0.01f || node.screen.width < 1 || node.screen.height < 1)
			continue;
		Rect shown = node.screen;
		if (node.clipped) {
			shown = Rect::Intersect(shown, node.clip);
			if (shown.width <= 0 || shown.height <= 0)
				continue;
		}
		if (const auto *text = dynamic_cast<const Text *>(node.graphic)) {
			if (text->DisplayText().empty() || text->color.a <= 0.01f)
				continue;
			const Rect drawn = DrawnLines(*text, node.local, world.GetTextMetrics());
			Rect lines = OnScreen(node, drawn);
			if (node.clipped)
				lines = Rect::Intersect(lines, node.clip);
			if (lines.width <= 0 || lines.height <= 0)
				continue;
			if (!Inside(lines, safe))
				check.offscreenTexts.push_back({PathOf(*node.object), lines});
			else if (Overflows(drawn, node.local, 0.25f * static_cast<float>(text->fontSize)))
				check.overflowingTexts.push_back({PathOf(*node.object), lines});
			continue;
		}
		if (!node.graphic->raycastTarget || !node.blocksRaycasts || !TakesTouches(*node.object))
			continue;
		// A tap area over the whole safe area is a background (a backdrop, a full-screen video).
		if (Inside(safe, node.screen))
			continue;
		++check.controls;
		const std::string name = PathOf(*node.object);
		if (!Inside(shown, safe))
			check.offscreenControls.push_back({name, shown});
		const float side = std::min(node.screen.width, node.screen.height) * pointsPerPixel;
		if (check.smallestControl.empty() || side < check.minTapPoints) {
			check.minTapPoints = side;
			check.smallestControl = name;
		}
	}
	return check;
}

}  // namespace Engine
