/*
 * Ties a world to a desktop window: the constructor opens the window, attaches the renderer and
 * sound output to the world, and builds the driver that the host then steps through Driver. The
 * world owns the renderer and sound, so the raw pointers kept here are good only until the
 * destructor detaches both. Pacing and screenshots pass straight to the driver, whose frame times
 * Summarise later turns into percentiles.
 */
#include "app/WindowFrontend.h"

#include "app/PlayOptions.h"
#include "engine/AddressOpener.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "platform/gl/AttachGameRenderer.h"
#include "platform/gl/FontTextPainter.h"
#include "platform/gl/GlRenderer.h"
#include "platform/sdl/SdlAudioOutput.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/SystemBrowser.h"
#include "platform/sdl/WindowDriver.h"
#include "services/LinkOpener.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <sstream>

namespace App {

namespace {
// The value below which a share of the sorted values lies.
float Percentile(std::vector<float> values, double share)
{
	if (values.empty())
		return 0;
	// Nearest rank, counted from 0: a share of 0.5 over 5 values gives ceil(2.5) - 1 = 2, the
	// third smallest.
	const auto at = static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size()))) - 1;
	const auto nth = values.begin() + static_cast<std::ptrdiff_t>(std::min(at, values.size() - 1));
	// This reorders the values, which is why they are taken by copy: the caller's list keeps its
	// frame order.
	std::nth_element(values.begin(), nth, values.end());
	return *nth;
}

double Rounded(double value)
{
	return std::round(value * 1000.0) / 1000.0;
}
}  // namespace

bool WindowFrontend::Wanted(const PlayOptions &options)
{
	// Asking for a window wins even over headless; the display is probed only when neither was
	// asked for.
	if (options.window)
		return true;
	return !options.headless && Platform::SdlWindow::DisplayAvailable();
}

WindowFrontend::WindowFrontend(Engine::World &world, const PlayOptions &options, const std::filesystem::path &assets) : world(world)
{
	Platform::SdlWindow::Options windowOptions;
	windowOptions.safeInsets = options.safeArea;
	windowOptions.width = options.windowWidth;
	windowOptions.height = options.windowHeight;
	window = std::make_unique<Platform::SdlWindow>(windowOptions);

	Engine::Log &log = world.GetLog();
	renderer = &Platform::AttachGameRenderer(world, assets, text);
	sound = &world.GetAudio().AttachOutput<Platform::SdlAudioOutput>(assets / "Audio", log);

	// The driver is handed the window and the renderer, so both must exist by now.
	driver = std::make_unique<Platform::WindowDriver>(world, *window, *renderer, options.frameTime);
	driver->SetPaced(options.realTime);
	std::vector<Engine::Rect> shaded;
	for (const Engine::Rect &inset : window->Insets())
		if (inset.width > 0 && inset.height > 0)
			shaded.push_back(inset);
	renderer->SetShaded(std::move(shaded));
	if (!options.screenshotDir.empty())
		driver->KeepScreenshots(options.screenshotDir, options.screenshotEvery);

	// Links open in the system's browser; the game's own pages from the assets' pages folder.
	const std::filesystem::path pages = assets / Game::LinkOpener::PagesFolder;
	// The folder is captured by value because the callback runs after this constructor has
	// returned.
	Engine::AddressOpener::Of(world).SetBackend([pages](const std::string &address) {
		if (!Game::LinkOpener::IsShippedPage(address))
			return Platform::SystemBrowser::Open(address);
		// "help.html#keys" opens the file help.html at "keys"; without a mark, substr takes the
		// whole address and the fragment stays empty.
		const std::size_t mark = address.find('#');
		return Platform::SystemBrowser::Open(
			Platform::SystemBrowser::FileAddress(pages / address.substr(0, mark), mark == std::string::npos ? std::string() : address.substr(mark + 1)));
	});
}

WindowFrontend::~WindowFrontend()
{
	// The renderer and the sound output belong to the world; the painter must outlive its frames.
	world.DetachRenderer();
	world.GetAudio().DetachOutput();
}

Engine::FrameDriver &WindowFrontend::Driver()
{
	return *driver;
}

void WindowFrontend::ShootNextFrame(const std::filesystem::path &file)
{
	driver->ShootNextFrame(file);
}

void WindowFrontend::SetPaced(bool paced)
{
	driver->SetPaced(paced);
}

void WindowFrontend::Summarise(nlohmann::ordered_json &summary) const
{
	const std::vector<float> &millis = driver->FrameMillis();
	summary["frame_ms_p50"] = Rounded(Percentile(millis, 0.5));
	summary["frame_ms_p99"] = Rounded(Percentile(millis, 0.99));
	summary["draw_calls_max"] = renderer->MaxDrawCalls();
	std::ostringstream line;
	line << "Sound: loudest mixed sample " << Rounded(sound->MaxPeak()) << (sound->IsOpen() ? "" : " (no device)");
	world.GetLog().Info(line.str());
}

}  // namespace App
