/*
 * Turns the screen's safe area into anchors, as fractions of the screen's size. Fit remembers the
 * size and area it used, and Update calls it again only when one of them differs.
 */
#include "ui/CanvasSafeArea.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

namespace Game {

void CanvasSafeArea::Start()
{
	Fit();
}

void CanvasSafeArea::Update()
{
	const Engine::Screen &screen = GetWorld().GetScreen();
	if (screen.Width() != fittedWidth || screen.Height() != fittedHeight || !(screen.SafeArea() == fitted))
		Fit();
}

void CanvasSafeArea::Fit()
{
	Engine::RectTransform *rect = rectTransform.Get();
	if (!rect)
		rect = &Engine::RectTransform::Of(GetObject());
	const Engine::Screen &screen = GetWorld().GetScreen();
	const Engine::Rect s = screen.SafeArea();
	fitted = s;
	fittedWidth = screen.Width();
	fittedHeight = screen.Height();
	const auto w = static_cast<float>(screen.Width());
	const auto h = static_cast<float>(screen.Height());
	// On a 1000 by 2000 screen with a safe area from y 100 and 1800 high, the vertical anchors are
	// 0.05 and 0.95.
	rect->anchorMin = {s.x / w, s.y / h};
	rect->anchorMax = {(s.x + s.width) / w, (s.y + s.height) / h};
}

}  // namespace Game
