#pragma once

#include "data/GameMode.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace App {

// Command-line options of the game executable.
struct PlayOptions {
	bool headless = false;
	// A window was asked for (--window).
	bool window = false;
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
	// Matches played one after the other; matchesGiven tells whether --matches was (a window plays on
	// until it is closed unless it was).
	int matches = 1;
	bool matchesGiven = false;
	// The lobby's mode: PvE or Endless.
	Game::GameMode mode = Game::GameMode::PvE;
	// Whether the automatic player plays (false: nobody touches the screen). In a window the person
	// plays unless --player was given.
	bool autoPlayer = true;
	// The automatic player's skill preset ("perfect", "expert", "regular", "novice"; --player auto is perfect).
	std::string skill = "perfect";
	// How the stand-in ad service behaves: "available", "none", "capped" or "fail".
	std::string ads = "available";
	bool playerGiven = false;
	// Screenshots of the window: the folder and the game seconds between two (0: none).
	std::string screenshotDir;
	double screenshotEvery = 0;
	// The window's size in points (a phone's screen, for example).
	int windowWidth = 540, windowHeight = 960;
	// Whether a window's frames wait for real time (--pace real, the default) or follow each other as
	// fast as they draw (--pace fast: tests and demos that only need the pictures).
	bool realTime = true;
	// A phone's notch and home bar shown on the window: top, bottom, left, right in window points.
	std::array<float, 4> safeArea{0, 0, 0, 0};
	// Draws every sprite of the atlases on one sheet into this PNG file and exits.
	std::string contactSheet;
	// Walks every screen instead of playing (ScreenTour), printing what does not fit each one and, in a
	// window, keeping a screenshot of each in this folder (empty: no tour).
	std::string tour;
	// The language to play in, as the settings' language panel stores it ("Russian"; empty: as stored).
	std::string language;
	// A file of timed taps, presses, moves, releases, back keys and typed text that replaces the
	// players (empty: none).
	std::string script;
	// Records the run into this file (empty: not recorded): the seed, the saved data at the start, every
	// frame's input and what the run ended with.
	std::string record;
	// Plays a recorded run back from this file instead of playing (empty: none).
	std::string replay;

	// The frame times a run accepts: finer ones would plan and wait over millions of frames.
	static constexpr float MinFrameTime = 0.001f;
	static constexpr float MaxFrameTime = 0.1f;

	// Reads the arguments (without the program name); on a bad one, sets error and returns nothing.
	static std::optional<PlayOptions> Parse(const std::vector<std::string> &args, std::string &error);
	// The usage text.
	static std::string Usage();
};

}  // namespace App
