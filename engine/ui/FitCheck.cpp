/*
 * Measures the laid-out interface against the screen's safe area. Of goes once through the
 * layout's nodes, skips those that do not show, and treats the rest as texts or as touch controls;
 * a node drawn by a Text is not counted as a control. Texts are judged by their drawn lines and
 * controls by the visible part of their rectangle.
 */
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
	// With the outer edge at 0, an inner edge at -0.4 still counts as inside and one at -0.6 does
	// not.
	return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack && inner.XMax() <= outer.XMax() + Slack && inner.YMax() <= outer.YMax() + Slack;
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

// Where a text's lines are drawn in its own space, as fitted to its box and placed by its alignment.
Rect DrawnLines(const Text &text, const Rect &box)
{
	const TextLayout &layout = text.Fitted().layout;
	const float top = layout.Top(box, text.alignment);
	// The span starts inside out so that the lines pull both edges into place. With no lines, the
	// min and max at the end turn it back into the box's full width.
	float left = box.XMax(), right = box.x;
	for (int line = 0; line < layout.Lines(); ++line) {
		const float start = layout.LineLeft(line, box, text.alignment);
		left = std::min(left, start);
		right = std::max(right, start + layout.LineWidth(line));
	}
	return Rect::FromMinMax({std::min(left, right), top - layout.Height()}, {std::max(left, right), top});
}
}  // namespace

std::string FitCheck::PathOf(const Object &object)
{
	std::string path = object.Name();
	// Stops below the root canvas, whose name is left out; a nested canvas is an ordinary step in
	// the path. Without a root canvas above, the path runs up to the topmost object.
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
	// Points are 1/160 inch: at 420 dots per inch, a side of 126 pixels is 48 points.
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
			Rect lines = node.toScreen.Bounds(DrawnLines(*text, node.local));
			if (node.clipped)
				lines = Rect::Intersect(lines, node.clip);
			if (lines.width <= 0 || lines.height <= 0)
				continue;
			// A text outside the safe area is listed there alone, even if it also overflows its
			// box.
			if (!Inside(lines, safe))
				check.offscreenTexts.push_back({PathOf(*node.object), lines});
			else if (!text->Fitted().fits || text->Fitted().cut)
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
		// Uses the whole rectangle, not the clipped one, so a control half scrolled out of view
		// does not pass for a small one.
		const float side = std::min(node.screen.width, node.screen.height) * pointsPerPixel;
		// The empty name marks the first control: minTapPoints starts at 0, and no side would fall
		// below that.
		if (check.smallestControl.empty() || side < check.minTapPoints) {
			check.minTapPoints = side;
			check.smallestControl = name;
		}
	}
	return check;
}

}  // namespace Engine
