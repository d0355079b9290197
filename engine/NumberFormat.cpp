/*
 * Holds a world's decimal separator and writes floats by swapping the point of the invariant text
 * for it.
 */
#include "engine/NumberFormat.h"

#include "engine/NumberText.h"
#include "engine/World.h"

namespace Engine {

NumberFormat &NumberFormat::Of(World &world)
{
	return world.GetState<NumberFormat>();
}

void NumberFormat::SetDecimalSeparator(std::string separator)
{
	decimalSeparator = separator.empty() ? std::string(".") : std::move(separator);
}

std::string NumberFormat::General(float value) const
{
	std::string text = NumberText::General(value);
	// Texts without a point, such as "5", "1E+08" or "NaN", stay as they are.
	if (const std::size_t point = text.find('.'); point != std::string::npos && decimalSeparator != ".")
		text.replace(point, 1, decimalSeparator);
	return text;
}

}  // namespace Engine
