#pragma once

#include <filesystem>
#include <memory>
#include <nlohmann/json_fwd.hpp>

namespace Engine {
class FrameDriver;
class World;
}  // namespace Engine

namespace Platform {
class GlRenderer;
class SdlAudioOutput;
class SdlWindow;
class WindowDriver;
class FontTextPainter;
}  // namespace Platform

namespace App {

struct PlayOptions;

// The desktop frontend of a world: its window, the GL renderer with the atlases and the game font,
// the sound output, and the driver that runs frames in the window.
class WindowFrontend {
public:
	// Whether a run with these options plays in a window: asked for, or a display exists and headless
	// was not asked for.
	static bool Wanted(const PlayOptions &options);

	// Opens the window and attaches everything to the world; throws std::runtime_error when it cannot.
	WindowFrontend(Engine::World &world, const PlayOptions &options, const std::filesystem::path &assets);
	~WindowFrontend();
	WindowFrontend(const WindowFrontend &) = delete;
	WindowFrontend &operator=(const WindowFrontend &) = delete;

	Engine::FrameDriver &Driver();
	// Writes the next frame drawn into a PNG file.
	void ShootNextFrame(const std::filesystem::path &file);
	// Whether frames wait for real time (off: as fast as they draw).
	void SetPaced(bool paced);
	// Adds the frame figures to the run's summary (frame_ms_p50, frame_ms_p99, draw_calls_max) and
	// logs how loud the mixed sound got.
	void Summarise(nlohmann::ordered_json &summary) const;

private:
	Engine::World &world;
	std::unique_ptr<Platform::SdlWindow> window;
	std::unique_ptr<Platform::FontTextPainter> text;
	Platform::GlRenderer *renderer = nullptr;
	Platform::SdlAudioOutput *sound = nullptr;
	std::unique_ptr<Platform::WindowDriver> driver;
};

}  // namespace App
