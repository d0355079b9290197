#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

// Command-line options of the game executable.
struct PlayOptions {
	bool headless = false;
	bool help = false;
	int frames = 600;
	std::uint64_t seed = 1;
	std::string dataDir;
	float frameTime = 1.0f / 60.0f;

	// Reads the arguments (without the program name); on a bad one, sets error and returns nothing.
	static std::optional<PlayOptions> Parse(const std::vector<std::string> &args, std::string &error);
	// The usage text.
	static std::string Usage();
};

}  // namespace App
