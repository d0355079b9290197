#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Sim {

// What tells two runs' starting points and ends apart: hashes of the game's content records and of the
// player's saved data, and the saved data's bytes.
class RunFingerprint {
public:
	// The 64-bit FNV-1a hash of bytes, from a running hash (the offset basis to start).
	static constexpr std::uint64_t Basis = 14695981039346656037ull;
	static std::uint64_t Hash(std::string_view bytes, std::uint64_t hash = Basis);
	// A hash as 16 lower-case hexadecimal digits.
	static std::string Hex(std::uint64_t hash);
	// The hash of the records of an assets folder: every .json and .csv file under it, by path, but the
	// atlases' frame tables.
	static std::string ContentHash(const std::filesystem::path &assets);
	// The settings file's bytes in a data folder: nothing when it is missing or not a regular file.
	static std::optional<std::string> SavedData(const std::filesystem::path &dataDir);
	// The hash of the settings file's bytes in a data folder ("none" when there is none).
	static std::string SavedDataHash(const std::filesystem::path &dataDir);
};

}  // namespace Sim
