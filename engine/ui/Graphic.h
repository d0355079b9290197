#pragma once

#include "engine/Math.h"
#include "engine/ui/UiComponent.h"

namespace Engine {

class RectTransform;

// Base of the interface elements that draw something in their rectangle (images and texts).
class Graphic : public UiComponent {
public:
	Color color = Color::White();
	// Whether the element takes pointer hits; when false, hits pass through to what lies below.
	bool raycastTarget = true;

	UiKind Kind() const override { return UiKind::Graphic; }

	// The element's rectangle (added with the graphic when missing).
	RectTransform &GetRectTransform() const;
	// Sets only the alpha of the colour.
	void SetAlpha(float alpha) { color.a = alpha; }

protected:
	void Awake() override;
};

}  // namespace Engine
