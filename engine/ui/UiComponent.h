#pragma once

#include "engine/Component.h"

namespace Engine {

// What an interface component is, so the layout can sort an object's components in one pass.
enum class UiKind { RectTransform, Canvas, CanvasGroup, Graphic, Selectable, ScrollRect, Layout, Other };

// Base of every interface component. Turning one on or off tells the layout that the widget tree changed.
class UiComponent : public Component {
public:
	// The kind of this component.
	virtual UiKind Kind() const = 0;

protected:
	void OnEnable() override;
	void OnDisable() override;
};

}  // namespace Engine
