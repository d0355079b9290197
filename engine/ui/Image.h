#pragma once

#include "engine/render/DrawItem.h"
#include "engine/ui/Graphic.h"

#include <string>

namespace Engine {

// An interface picture: a sprite tinted by a colour, shown whole or, when filled, only up to its fill amount.
class Image : public Graphic {
public:
	enum class Type { Simple, Filled };

	// The sprite's name; empty draws a plain rectangle of the colour.
	std::string sprite;
	Type type = Type::Simple;
	FillMethod fillMethod = FillMethod::Horizontal;
	// Where the fill starts: 0 left or bottom (or the top for radial fills), 1 right or top.
	int fillOrigin = 0;
	bool preserveAspect = false;

	// The shown fraction of a filled image, 0..1.
	float FillAmount() const { return fillAmount; }
	// Sets the shown fraction; values outside 0..1 are clamped (not-a-number counts as 0).
	void SetFillAmount(float value);

private:
	float fillAmount = 1;
};

}  // namespace Engine
