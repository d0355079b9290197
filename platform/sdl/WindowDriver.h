#pragma once

#include "engine/DirectInputDriver.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {
class World;
}

namespace Platform {

class GlRenderer;
class SdlWindow;

// Runs a world's frames in a desktop window at a fixed frame time, paced to real time: each step reads
// the window's events into the world's input, steps the world (which draws through the attached
// renderer), keeps screenshots when due and shows the frame. Closing the window quits the world, as a
// phone's quit does. Measures the CPU time of each frame (update, draw list and GL submission).
class WindowDriver : public Engine::DirectInputDriver {
public:
	WindowDriver(Engine::World &world, SdlWindow &window, GlRenderer &renderer, float frameTime);

	float FrameTime() const override { return frameTime; }
	void Step() override;

	// Writes "shot-NNNN.png" into a folder every so many seconds of game time (the first after one period).
	void KeepScreenshots(std::filesystem::path folder, double everySeconds);
	// Writes the next frame drawn into a PNG file.
	void ShootNextFrame(std::filesystem::path file) { nextFrameShot = std::move(file); }
	// Whether frames wait for real time (off: as fast as the machine draws).
	void SetPaced(bool value) { paced = value; }
	// The CPU milliseconds of every frame so far.
	const std::vector<float> &FrameMillis() const { return frameMillis; }
	// Screenshots written so far.
	const std::vector<std::filesystem::path> &Screenshots() const { return shots; }

private:
	void Screenshot();
	void WriteFrame(const std::filesystem::path &file);

	SdlWindow &window;
	GlRenderer &renderer;
	float frameTime;
	bool paced = true;
	std::chrono::steady_clock::time_point due;
	bool started = false;
	std::uint64_t frames = 0;
	std::filesystem::path shotFolder;
	double shotEvery = 0;
	double nextShot = 0;
	std::vector<std::filesystem::path> shots;
	std::filesystem::path nextFrameShot;
	std::vector<float> frameMillis;
};

}  // namespace Platform
