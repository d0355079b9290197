// The desktop renderer on a real GL ES 2 context (run on a display, or under xvfb-run):
// - GlRendererBusiestFrame / SdlRendererBusiestFrame: the busiest frame of a five-runner match drawn
//   1,000 times into an offscreen target, the GL work finished each time (a one-pixel read back), by
//   this renderer and by SDL's own 2D renderer (SDL_RenderGeometry with the same atlases, the same
//   geometry and the same linear filtering, one call per batch: SDL binds one texture per call and
//   its pages stay separate textures);
// - WindowMatchFrames: a whole match in a hidden window, as fast as it draws: the CPU time of update,
//   draw list and GL submission per frame (p50, p99) and the most draw calls in a frame.
#include "BenchFolder.h"
#include "BenchWorld.h"

#include "data/DataController.h"
#include "engine/Log.h"
#include "engine/World.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "platform/font/FontAtlas.h"
#include "platform/font/FontStack.h"
#include "platform/gl/Atlas.h"
#include "platform/gl/FontTextPainter.h"
#include "platform/gl/GlRenderer.h"
#include "platform/headless/HeadlessDriver.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WindowDriver.h"
#include "session/GameSession.h"

#include <GLES2/gl2.h>
#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

namespace {

std::filesystem::path Assets()
{
	return Bench::WorldOptions(1, {}).assetsDir;
}

// One hidden window with the ES 2 context, for the whole run; null, with the benchmark marked as
// skipped and why, when there is no display.
Platform::SdlWindow *Window(benchmark::State &state)
{
	static std::unique_ptr<Platform::SdlWindow> window;
	static std::string problem;
	static bool tried = false;
	if (!tried) {
		tried = true;
		try {
			Platform::SdlWindow::Options options;
			options.hidden = true;
			window = std::make_unique<Platform::SdlWindow>(options);
		} catch (const std::exception &e) {
			problem = std::string(e.what()) + " (run under xvfb-run)";
		}
	}
	if (!window)
		state.SkipWithError(problem.c_str());
	return window.get();
}

// The game font's painter with a glyph page of a size (0: the font atlas's own, growing).
std::unique_ptr<Platform::FontTextPainter> Painter(int size)
{
	Engine::Log log;
	std::shared_ptr<const Platform::FontStack> font = Platform::FontStack::LoadGame(Assets() / "Fonts", log);
	if (size <= 0)
		return std::make_unique<Platform::FontTextPainter>(std::make_unique<Platform::FontAtlas>(std::move(font)));
	return std::make_unique<Platform::FontTextPainter>(std::make_unique<Platform::FontAtlas>(std::move(font), size, size));
}

// The draw list of the busiest frame (most items) of a five-runner match with its match screen.
struct BusyFrame {
	Engine::DrawList list;
	Engine::Screen screen;
};

const BusyFrame &Busiest()
{
	static std::optional<BusyFrame> frame;
	if (frame)
		return *frame;
	frame.emplace();
	const Bench::BenchFolder folder("render");
	Engine::World world(Bench::WorldOptions(3, folder.Path()));
	world.GetLog().SetEcho(false);
	world.SetTextMetrics(Platform::FontStack::LoadGame(Assets() / "Fonts", world.GetLog()));
	Platform::HeadlessDriver driver(world);
	Sim::GameSession session(world, driver, {});
	Game::DataController::Instance().SetTotalScore(2600);
	std::size_t most = 0;
	for (int i = 0; i < 60 * 60 && !world.QuitRequested(); ++i) {
		if (session.Tick())
			break;
		const Engine::DrawList &list = world.BuildDrawList();
		if (list.Size() > most) {
			most = list.Size();
			frame->list = list;
		}
	}
	frame->screen = world.GetScreen();
	return *frame;
}

// An offscreen colour target of the screen's size on the current context.
class Offscreen {
public:
	Offscreen(int width, int height)
	{
		glGenTextures(1, &texture);
		glBindTexture(GL_TEXTURE_2D, texture);
		glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
		glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
		glGenFramebuffers(1, &framebuffer);
		glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
		glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, texture, 0);
		if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
			throw std::runtime_error("the offscreen target is not complete");
	}
	~Offscreen()
	{
		glBindFramebuffer(GL_FRAMEBUFFER, 0);
		glDeleteFramebuffers(1, &framebuffer);
		glDeleteTextures(1, &texture);
	}
	Offscreen(const Offscreen &) = delete;
	Offscreen &operator=(const Offscreen &) = delete;

private:
	GLuint texture = 0, framebuffer = 0;
};

void BM_GlRendererBusiestFrame(benchmark::State &state)
{
	Platform::SdlWindow *window = Window(state);
	if (!window)
		return;
	window->MakeCurrent();
	const BusyFrame &frame = Busiest();
	Engine::Log log;
	log.SetEcho(false);
	Platform::GlRenderer renderer(Platform::Atlas::LoadFolder(Assets() / "Atlas", log));
	auto painter = Painter(renderer.GlyphPageSize());
	renderer.SetTextPainter(painter.get());
	const Offscreen target(frame.screen.Width(), frame.screen.Height());
	renderer.SetViewport(frame.screen.Width(), frame.screen.Height());
	std::uint8_t pixel[4];
	for (auto _ : state) {
		renderer.Present(frame.list, frame.screen);
		glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
		benchmark::DoNotOptimize(pixel);
	}
	state.counters["items"] = static_cast<double>(frame.list.Size());
	state.counters["draw_calls"] = renderer.LastDrawCalls();
}
BENCHMARK(BM_GlRendererBusiestFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

// The same frames through SDL's 2D renderer on its own GL ES 2 backend.
void BM_SdlRendererBusiestFrame(benchmark::State &state)
{
	if (!Window(state))
		return;
	const BusyFrame &frame = Busiest();
	const int width = frame.screen.Width(), height = frame.screen.Height();
	SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengles2");
	SDL_Window *sdlWindow = SDL_CreateWindow("bench", 0, 0, 64, 64, SDL_WINDOW_HIDDEN | SDL_WINDOW_OPENGL);
	SDL_Renderer *sdl = sdlWindow ? SDL_CreateRenderer(sdlWindow, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE) : nullptr;
	if (!sdl) {
		state.SkipWithError(SDL_GetError());
		if (sdlWindow)
			SDL_DestroyWindow(sdlWindow);
		return;
	}
	Engine::Log log;
	log.SetEcho(false);
	Platform::Atlas atlas = Platform::Atlas::LoadFolder(Assets() / "Atlas", log);
	atlas.AddShapes();
	auto texture = [sdl](int w, int h, const std::uint8_t *rgba) {
		SDL_Texture *t = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC, w, h);
		SDL_UpdateTexture(t, nullptr, rgba, w * 4);
		SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
		// Filtered like this renderer's textures (SDL's default is the nearest texel).
		SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
		return t;
	};
	std::vector<SDL_Texture *> pages;
	for (const Platform::Atlas::Page &page : atlas.Pages())
		pages.push_back(texture(page.width, page.height, page.rgba.Data()));
	auto painter = Painter(0);
	Platform::SpriteBatch batch(atlas);
	batch.SetTextPainter(painter.get());
	batch.Build(frame.list, frame.screen);
	// The glyph page as white with the glyphs' alpha (SDL has no alpha-only textures).
	const Platform::TextPainter::GlyphPage glyphPage = painter->Page();
	std::vector<std::uint8_t> glyphRgba(static_cast<std::size_t>(glyphPage.width * glyphPage.height) * 4, 255);
	for (std::size_t i = 0; i < static_cast<std::size_t>(glyphPage.width * glyphPage.height); ++i)
		glyphRgba[i * 4 + 3] = glyphPage.alpha[i];
	// Sheet i is page i; the glyph page is the sheet after them.
	pages.push_back(texture(glyphPage.width, glyphPage.height, glyphRgba.data()));
	SDL_Texture *target = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_TARGET, width, height);
	SDL_SetRenderTarget(sdl, target);
	SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);

	std::vector<SDL_Vertex> vertices;
	std::vector<int> indices;
	int calls = 0;
	std::uint8_t pixel[4];
	const SDL_Rect corner{0, 0, 1, 1};
	for (auto _ : state) {
		SDL_SetRenderDrawColor(sdl, 13, 18, 41, 255);
		SDL_RenderClear(sdl);
		batch.Build(frame.list, frame.screen);
		const auto all = batch.Vertices();
		const auto allIndices = batch.Indices();
		calls = 0;
		for (const Platform::SpriteBatch::Batch &run : batch.Batches()) {
			if (run.clipped) {
				const SDL_Rect clip{static_cast<int>(run.clip.x), static_cast<int>(static_cast<float>(height) - run.clip.YMax()),
					static_cast<int>(std::ceil(run.clip.width)), static_cast<int>(std::ceil(run.clip.height))};
				SDL_RenderSetClipRect(sdl, &clip);
			} else {
				SDL_RenderSetClipRect(sdl, nullptr);
			}
			// One call per batch: every batch samples one texture.
			vertices.clear();
			indices.clear();
			for (std::uint32_t i = 0; i < run.indexCount; ++i) {
				const Platform::SpriteBatch::Vertex &v = all[run.baseVertex + allIndices[run.firstIndex + i]];
				indices.push_back(static_cast<int>(vertices.size()));
				vertices.push_back({{v.x, static_cast<float>(height) - v.y}, {v.r, v.g, v.b, v.a}, {v.u, v.v}});
			}
			SDL_Texture *sheet = run.sheet >= 0 ? pages[static_cast<std::size_t>(run.sheet)] : nullptr;
			SDL_RenderGeometry(sdl, sheet, vertices.data(), static_cast<int>(vertices.size()), indices.data(), static_cast<int>(indices.size()));
			++calls;
		}
		SDL_RenderReadPixels(sdl, &corner, SDL_PIXELFORMAT_ABGR8888, pixel, 4);
		benchmark::DoNotOptimize(pixel);
	}
	state.counters["items"] = static_cast<double>(frame.list.Size());
	state.counters["draw_calls"] = calls;
	for (SDL_Texture *t : pages)
		SDL_DestroyTexture(t);
	SDL_DestroyTexture(target);
	SDL_DestroyRenderer(sdl);
	SDL_DestroyWindow(sdlWindow);
}
BENCHMARK(BM_SdlRendererBusiestFrame)->Iterations(1000)->Unit(benchmark::kMillisecond);

// A whole five-runner match in the hidden window, unpaced, with its match screen and results.
void BM_WindowMatchFrames(benchmark::State &state)
{
	Platform::SdlWindow *window = Window(state);
	if (!window)
		return;
	window->MakeCurrent();
	std::vector<float> millis;
	int drawCalls = 0;
	for (auto _ : state) {
		const Bench::BenchFolder folder("window");
		Engine::World world(Bench::WorldOptions(3, folder.Path()));
		world.GetLog().SetEcho(false);
		auto &renderer = static_cast<Platform::GlRenderer &>(
			world.AttachRenderer(std::make_unique<Platform::GlRenderer>(Platform::Atlas::LoadFolder(Assets() / "Atlas", world.GetLog()))));
		auto painter = Painter(renderer.GlyphPageSize());
		world.SetTextMetrics(painter->Atlas().SharedFont());
		renderer.SetTextPainter(painter.get());
		Platform::WindowDriver driver(world, *window, renderer, 1.0f / 60.0f);
		driver.SetPaced(false);
		Sim::GameSession session(world, driver, {});
		Game::DataController::Instance().SetTotalScore(2600);
		session.PlayMatch();
		millis = driver.FrameMillis();
		drawCalls = renderer.MaxDrawCalls();
		world.DetachRenderer();
	}
	// The first frame builds the scene: it is a load, not a frame of play.
	if (!millis.empty())
		millis.erase(millis.begin());
	std::sort(millis.begin(), millis.end());
	auto at = [&](double share) {
		return millis.empty() ? 0.0 : static_cast<double>(millis[std::min(millis.size() - 1, static_cast<std::size_t>(share * static_cast<double>(millis.size())))]);
	};
	state.counters["frames"] = static_cast<double>(millis.size());
	state.counters["frame_ms_p50"] = at(0.5);
	state.counters["frame_ms_p99"] = at(0.99);
	state.counters["frame_ms_max"] = millis.empty() ? 0.0 : static_cast<double>(millis.back());
	state.counters["draw_calls_max"] = drawCalls;
}
BENCHMARK(BM_WindowMatchFrames)->Iterations(1)->Unit(benchmark::kSecond);

}  // namespace
