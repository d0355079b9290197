/*
 * Works out how many screen pixels one reference unit takes and keeps a root canvas centred on the
 * screen at that scale. Nesting is found by walking up the parents, and Refresh leaves a nested
 * canvas alone. Enabling a canvas registers it with the world's interface layout, and disabling
 * takes it out again.
 */
#include "engine/ui/Canvas.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiLayout.h"

#include <algorithm>
#include <cmath>

namespace Engine {

float Canvas::ScaleFactor() const
{
	const Screen &screen = GetWorld().GetScreen();
	if (referenceResolution.x <= 0 || referenceResolution.y <= 0)
		return 1;
	const float byWidth = static_cast<float>(screen.Width()) / referenceResolution.x;
	const float byHeight = static_cast<float>(screen.Height()) / referenceResolution.y;
	// A 1080 x 2400 screen over 1080 x 1920 gives 1 and 1.25; the smaller, 1, keeps the whole
	// reference rectangle visible.
	if (screenMatch == ScreenMatch::Expand)
		return std::min(byWidth, byHeight);
	// Blending the logarithms weighs growth and shrinkage alike: ratios 2 and 0.5 at t = 0.5 give
	// exp2(0) = 1, where a plain average would give 1.25.
	const float w = std::log2(byWidth);
	const float h = std::log2(byHeight);
	const float t = matchWidthOrHeight < 0 ? 0 : (matchWidthOrHeight > 1 ? 1 : matchWidthOrHeight);
	return std::exp2(Lerp(w, h, t));
}

Vec2 Canvas::Size() const
{
	const Screen &screen = GetWorld().GetScreen();
	const float s = ScaleFactor();
	return {static_cast<float>(screen.Width()) / s, static_cast<float>(screen.Height()) / s};
}

bool Canvas::IsRoot() const
{
	for (const Object *o = GetObject().Parent(); o; o = o->Parent())
		if (o->GetComponent<Canvas>())
			return false;
	return true;
}

const Canvas &Canvas::RootCanvas() const
{
	const Canvas *root = this;
	for (const Object *o = GetObject().Parent(); o; o = o->Parent())
		if (const Canvas *c = o->GetComponent<Canvas>())
			root = c;
	return *root;
}

void Canvas::Refresh() const
{
	if (!IsRoot())
		return;
	const Screen &screen = GetWorld().GetScreen();
	const float s = ScaleFactor();
	Transform &t = GetTransform();
	const Vec3 centre{static_cast<float>(screen.Width()) / 2, static_cast<float>(screen.Height()) / 2, 0};
	// Each setter runs only on a difference, so a canvas already in place is not written to.
	if (t.Position() != centre)
		t.SetPosition(centre);
	if (t.LocalScale() != Vec3{s, s, 1})
		t.SetLocalScale({s, s, 1});
	if (t.LocalRotation().w != 1)
		t.SetLocalRotation(Quat::Identity());
}

void Canvas::Awake()
{
	RectTransform &rect = RectTransform::Of(GetObject());
	rect.SetAnchors({0, 0}, {0, 0});
	rect.pivot = {0.5f, 0.5f};
	Refresh();
}

void Canvas::OnEnable()
{
	UiComponent::OnEnable();
	GetWorld().GetUi().Register(*this);
}

void Canvas::OnDisable()
{
	UiComponent::OnDisable();
	GetWorld().GetUi().Unregister(*this);
}

}  // namespace Engine
