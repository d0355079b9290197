/*
 * Drives a world in a window, one frame per Step: events first, then the world's step,
 * screenshots, the swap and the wait. The window's drawable size is passed to the renderer on each
 * frame, and the pacing keeps a due time that moves on by one frame time.
 */
#include "platform/sdl/WindowDriver.h"

#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "platform/gl/GlRenderer.h"
#include "platform/gl/ImageFile.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>
#include <thread>

namespace Platform {

WindowDriver::WindowDriver(Engine::World &world, SdlWindow &window, GlRenderer &renderer, float frameTime)
	: DirectInputDriver(world), window(window), renderer(renderer), frameTime(frameTime > 0 ? frameTime : 1.0f / 60.0f)
{
	// Reads the drawable size that the viewport below uses.
	window.UpdateScreen(world);
	window.ConnectTextInput(world);
	renderer.SetViewport(window.DrawableWidth(), window.DrawableHeight());
}

void WindowDriver::KeepScreenshots(std::filesystem::path folder, double everySeconds)
{
	shotFolder = std::move(folder);
	shotEvery = everySeconds;
	nextShot = everySeconds;
	std::error_code error;
	std::filesystem::create_directories(shotFolder, error);
}

void WindowDriver::Step()
{
	if (world.QuitRequested())
		return;
	window.PumpEvents(world);
	if (window.CloseRequested()) {
		// The phone's quit: the results are banked and the progress saved.
		world.Quit();
		return;
	}
	// Comes after the events, which may have resized the window.
	renderer.SetViewport(window.DrawableWidth(), window.DrawableHeight());
	const auto start = std::chrono::steady_clock::now();
	world.Step(frameTime);
	const auto end = std::chrono::steady_clock::now();
	frameMillis.push_back(std::chrono::duration<float, std::milli>(end - start).count());
	++frames;
	// Game time is frames times frame time, not a running sum, so rounding does not build up. At
	// 1/60 s, a period of 0.5 s is due at frames 30 and 60.
	if (shotEvery > 0 && static_cast<double>(frames) * frameTime + 1e-9 >= nextShot) {
		Screenshot();
		nextShot += shotEvery;
	}
	if (!nextFrameShot.empty()) {
		WriteFrame(nextFrameShot);
		nextFrameShot.clear();
	}
	// Comes after the screenshots, since the back buffer's content is undefined once swapped.
	window.Swap();

	if (!paced)
		return;
	// Real time: wait for the frame's due time; after a long stall start afresh instead of rushing.
	const auto step = std::chrono::duration_cast<std::chrono::steady_clock::duration>(std::chrono::duration<double>(frameTime));
	const auto now = std::chrono::steady_clock::now();
	// At 1/60 s the limit is about 167 ms.
	if (!started || now - due > 10 * step)
		due = now;
	started = true;
	// Counted from the previous due time, so a frame that ends 5 ms late shortens the next wait.
	due += step;
	if (due > now)
		std::this_thread::sleep_until(due);
}

void WindowDriver::Screenshot()
{
	char name[32];
	// Numbered by the files written so far, including those of ShootNextFrame; a failed write does
	// not use up its number.
	std::snprintf(name, sizeof name, "shot-%04zu.png", shots.size() + 1);
	WriteFrame(shotFolder / name);
}

void WindowDriver::WriteFrame(const std::filesystem::path &file)
{
	int width = 0, height = 0;
	const std::vector<std::uint8_t> pixels = renderer.ReadPixels(width, height);
	if (WritePng(file, width, height, pixels))
		shots.push_back(file);
	else
		world.GetLog().Warning("Cannot write the screenshot " + file.string());
}

}  // namespace Platform
