#pragma once

#include <cstdint>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace Engine {

// Whole files read at once: the buffer is sized from the file's size and filled in one read, so a large
// file costs one copy instead of a stream walk byte by byte.
class FileBytes {
public:
	static constexpr std::uintmax_t NoLimit = std::numeric_limits<std::uintmax_t>::max();

	// The bytes of a regular file of at most maxBytes; nothing, with "<file>: <reason>" in error, when
	// it is missing, a folder or another kind of entry, larger, or cannot be read whole.
	static std::optional<std::string> Read(const std::filesystem::path &file, std::string &error, std::uintmax_t maxBytes = NoLimit);
	// Read's bytes as unsigned bytes, for a parser that keeps them (a std::string is cheaper to fill and
	// to free where the bytes are only passed through).
	static std::optional<std::vector<unsigned char>> ReadBinary(const std::filesystem::path &file, std::string &error, std::uintmax_t maxBytes = NoLimit);
};

}  // namespace Engine
