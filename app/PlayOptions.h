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
	// Whether the whole debug log is printed (else warnings and errors only).
	bool verbose = false;
	// Frames after which a match still undecided is given up (0: only the built-in limit).
	int frames = 0;
	std::uint64_t seed = 1;
	std::string dataDir;
	// The runtime assets folder (empty: found beside the executable).
	std::string assetsDir;
	float frameTime = 1.0f / 60.0f;
	// Matches played one after the other.
	int matches = 1;
	// The lobby's mode: 0 PvE, 1 Endless.
	int mode = 0;
	// Whether the automatic player plays (false: nobody touches the screen).
	bool autoPlayer = true;

	// The frame times a run accepts: finer ones would plan and wait over millions of frames.
	static constexpr float MinFrameTime = 0.001f;
	static constexpr float MaxFrameTime = 0.1f;

	// Reads the arguments (without the program name); on a bad one, sets error and returns nothing.
	static std::optional<PlayOptions> Parse(const std::vector<std::string> &args, std::string &error);
	// The usage text.
	static std::string Usage();
};

}  // namespace App
