/*
 * Allocates a pixel block with new[], paired with a matching delete[], and fills it; zero bytes
 * allocate nothing.
 */
#include "platform/gl/Pixels.h"

#include <cstring>

namespace Platform {

Pixels::Pixels(std::size_t size, std::uint8_t value)
	: block(size > 0 ? new std::uint8_t[size] : nullptr, [](void *bytes) { delete[] static_cast<std::uint8_t *>(bytes); }), count(size)
{
	if (size > 0)
		std::memset(block.get(), value, size);
}

}  // namespace Platform
