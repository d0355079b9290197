#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>

namespace Platform {

// Pixel bytes in one block of their own: a decoder's buffer taken over as it is (no copy of a whole
// image), or a block filled with one value.
class Pixels {
public:
	// How a block taken over is given back.
	using Free = void (*)(void *);

	Pixels() = default;
	// size bytes, each of value.
	Pixels(std::size_t size, std::uint8_t value);
	// Takes over size bytes at bytes, given back with free when the pixels go.
	Pixels(std::uint8_t *bytes, std::size_t size, Free free) : block(bytes, free), count(bytes ? size : 0) {}
	// Moved pixels leave an empty block behind.
	Pixels(Pixels &&other) noexcept : block(std::move(other.block)), count(std::exchange(other.count, 0)) {}
	Pixels &operator=(Pixels &&other) noexcept
	{
		block = std::move(other.block);
		count = std::exchange(other.count, 0);
		return *this;
	}

	std::uint8_t *Data() { return block.get(); }
	const std::uint8_t *Data() const { return block.get(); }
	std::size_t Size() const { return count; }
	bool Empty() const { return count == 0; }
	std::uint8_t &operator[](std::size_t i) { return block.get()[i]; }
	const std::uint8_t &operator[](std::size_t i) const { return block.get()[i]; }

private:
	std::unique_ptr<std::uint8_t, Free> block{nullptr, nullptr};
	std::size_t count = 0;
};

}  // namespace Platform
