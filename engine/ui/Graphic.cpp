/*
 * Fetches the graphic's rectangle through RectTransform::Of, already on Awake, before the first
 * GetRectTransform.
 */
#include "engine/ui/Graphic.h"

#include "engine/Object.h"
#include "engine/ui/RectTransform.h"

namespace Engine {

RectTransform &Graphic::GetRectTransform() const
{
	return RectTransform::Of(GetObject());
}

void Graphic::Awake()
{
	RectTransform::Of(GetObject());
}

}  // namespace Engine
