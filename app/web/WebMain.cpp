// The browser executable: waits until this tab may run the game and its saved data is loaded from the
// browser's storage, then runs the game in the page's canvas from the lobby, one frame per animation
// frame: a person plays (the lobby's play, the search, the match, the results, back to the lobby).
// Each match's results are logged as one JSON line on the console. When the progress cannot be saved
// or saved data could not be read, the player is told in the game's notice window in the lobby. The
// run is recorded, so that the player can send it with a bug report (the settings window's control
// downloads it) and it replays headless to the same end.
#include "app/BrowserRun.h"
#include "app/GameIdentity.h"
#include "app/ScreenTour.h"
#include "content/ContentLoader.h"
#include "data/DataController.h"
#include "data/SaveManager.h"
#include "engine/AddressOpener.h"
#include "engine/AssetDownload.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/RecordingSender.h"
#include "engine/Resources.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/FitCheck.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/match/EndlessController.h"
#include "game/match/PlayerController.h"
#include "game/presentation/EndlessResults.h"
#include "platform/font/FontAtlas.h"
#include "platform/font/FontStack.h"
#include "platform/gl/AttachGameRenderer.h"
#include "platform/gl/FontTextPainter.h"
#include "platform/gl/GlRenderer.h"
#include "platform/web/WebAudioOutput.h"
#include "platform/web/WebDriver.h"
#include "progression/Debriefing.h"
#include "services/AdNetworkManager.h"
#include "services/LocalizationSystem.h"
#include "services/ads/AdVideoScreen.h"
#include "services/ads/LocalAdService.h"
#include "session/RunFingerprint.h"
#include "session/RunRecorder.h"
#include "shell/LobbyScene.h"
#include "shell/SettingsWindow.h"
#include "ui/LoadingScreen.h"
#include "ui/PopUpNotifyWindow.h"
#include "ui/SceneLoader.h"

#include <emscripten.h>
#include <emscripten/html5.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr const char *CanvasSelector = "#game";
constexpr const char *AssetsFolder = "/assets";
constexpr const char *DataFolder = "/data";
// The controls whose places the test hook reports.
constexpr const char *TestControls[] = {"ModeNext", "SettingsButton", "CollectionButton", "VideoButton", "CloseButton", "ContinueButton", "Button_link_privacy",
	"Button_link_site", "Button_send_replay", "Language_lang_english", "Language_lang_russian", "Language_lang_japanese", "Language_lang_korean"};

// The page's script inside EM_JS is JavaScript, which the C++ formatter would break.
// clang-format off
// Hands the start to the page: it waits until this tab may run the game and the data folder is loaded.
EM_JS(void, orbit_web_boot, (const char *dataFolder), { Module.orbitBoot(UTF8ToString(dataFolder)); });
// Marks the first frame of the lobby on the page's timeline ("orbit-lobby-frame"), takes the splash away and starts the
// download of the rest of the assets.
EM_JS(void, orbit_web_mark_lobby, (), {
	performance.mark('orbit-lobby-frame');
	if (Module.orbitSplashDone)
		Module.orbitSplashDone();
	if (Module.orbitLater)
		Module.orbitLater.start();
});
// Whether part of the assets is still to be downloaded (the page fetches it once the lobby is up).
EM_JS(int, orbit_web_assets_pending, (), { return Module.orbitLater && Module.orbitLater.pending() ? 1 : 0; });
// Marks the arrival of the rest of the assets on the page's timeline ("orbit-assets-ready").
EM_JS(void, orbit_web_mark_assets_ready, (), { performance.mark('orbit-assets-ready'); });
// Starts the download of the font's extra part now (else it comes with the rest of the assets).
EM_JS(void, orbit_web_fetch_font, (), {
	if (Module.orbitFont)
		Module.orbitFont.start();
});
// The player quit: the progress goes out to the browser's storage at once, then the page goes back to
// where the player came from (or, opened on its own, says that the tab may be closed).
EM_JS(void, orbit_web_quit, (), {
	Module.orbitStorage.flush();
	if (history.length > 2)
		history.go(-2);
	else if (Module.orbitNotice)
		Module.orbitNotice('closed');
});
// Tells the player that the game cannot run here, and why: 1 when the browser gives no WebGL.
EM_JS(void, orbit_web_failed, (int noWebGl), { if (Module.orbitNotice) Module.orbitNotice(noWebGl ? 'nowebgl' : 'failed'); });
// Opens an address in a new tab, with no way back to this page (noopener): the game's own pages (a bare
// file name) beside the game in the site's folder, web addresses as they are. A store's scheme, which a
// browser cannot open, goes to the about page's part on rating instead. Called within the tap's frame,
// so the browser counts it as the player's own action.
EM_JS(int, orbit_web_open, (const char *address), {
	let url;
	try {
		url = new URL(UTF8ToString(address), document.baseURI);
	} catch (e) {
		return 0;
	}
	if (url.protocol !== 'https:' && url.protocol !== 'http:')
		url = new URL('about.html#rate', document.baseURI);
	window.open(url.href, '_blank', 'noopener');
	return 1;
});
// The decimal separator of the browser's language, as one character code (the page looks it up while
// the game downloads).
EM_JS(int, orbit_web_decimal_separator, (), { return Module.orbitDecimalSeparator ? Module.orbitDecimalSeparator() : 46; });

// The browser gives no WebGL context (turned off, blocked for its graphics, or too old).
struct NoWebGl : std::runtime_error {
	using std::runtime_error::runtime_error;
};
// What the page knows of the browser's storage (App::BrowserRun's bits).
EM_JS(int, orbit_web_storage_problems, (), { return Module.orbitStorage && Module.orbitStorage.problems ? Module.orbitStorage.problems() : 0; });
// The recording of this visit: kept in the page's storage (it survives a reload), or downloaded as a
// file for the player to attach to a bug report (hasMatch 0: this visit played no match yet, and the
// one before it, kept, goes instead when there is one).
EM_JS(void, orbit_web_keep_recording, (const char *text), {
	if (Module.orbitRecordings)
		Module.orbitRecordings.keep(UTF8ToString(text));
});
EM_JS(int, orbit_web_download_recording, (const char *text, int hasMatch),
	{ return Module.orbitRecordings ? Module.orbitRecordings.download(UTF8ToString(text), hasMatch) : 0; });
// clang-format on

// The WebGL 1 context of the canvas, made current. The page makes it while the game downloads, with
// these same attributes (index.html); this call then gets that context, with the canvas already sized.
EMSCRIPTEN_WEBGL_CONTEXT_HANDLE MakeContext()
{
	EmscriptenWebGLContextAttributes attributes;
	emscripten_webgl_init_context_attributes(&attributes);
	attributes.majorVersion = 1;
	attributes.minorVersion = 0;
	attributes.alpha = false;
	attributes.depth = false;
	attributes.stencil = false;
	attributes.antialias = true;
	attributes.premultipliedAlpha = false;
	// The sprite batch draws with WebGL 1's core alone (16-bit indices, no vertex array objects), and
	// turning every extension on costs a first visit tens of milliseconds.
	attributes.enableExtensionsByDefault = false;
	const EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context = emscripten_webgl_create_context(CanvasSelector, &attributes);
	if (context <= 0 || emscripten_webgl_make_context_current(context) != EMSCRIPTEN_RESULT_SUCCESS)
		throw NoWebGl("this browser gives no WebGL");
	return context;
}

// What a browser's run starts from, beside the seed, the clock and the saved data. The content's hash
// comes after the lobby's first frame (WebGame::HashContent): the records it reads never change in a
// visit (the later download adds art, sounds and fonts only), so it is the same value, off the start.
Sim::Recording::Header RecordingHeader(std::uint64_t seed)
{
	Sim::Recording::Header header;
	header.gameVersion = App::GameIdentity::Version;
	header.seed = seed;
	header.kind = "browser";
	header.adsOnScreen = true;
	header.fontMetrics = true;
	header.savedData = Sim::RunFingerprint::SavedData(DataFolder);
	return header;
}

// Whether the texts of a language have a character that only the font's part on its way draws.
bool TextsAwaitFont(const Platform::FontStack &font, Game::LocalizationSystem::Language language)
{
	if (!Game::LocalizationSystem::State().isInit)
		Game::LocalizationSystem::Init();
	const Game::LocalizationSystem::Dictionary *texts = Game::LocalizationSystem::DictionaryOf(language);
	return texts && std::any_of(texts->begin(), texts->end(), [&font](const auto &entry) { return font.AwaitedFor(entry.second); });
}

Engine::WorldOptions Options()
{
	Engine::WorldOptions options;
	// Each visit plays differently.
	options.seed = static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
	options.assetsDir = AssetsFolder;
	options.dataDir = DataFolder;
	options.appName = App::GameIdentity::AppName;
	return options;
}

// Everything one running game holds, in the order it is made and the reverse of its teardown.
class WebGame {
public:
	WebGame() : context(MakeContext()), options(Options()), world(options), recorder(world, RecordingHeader(options.seed)), driver(world, CanvasSelector)
	{
		const std::filesystem::path assets = AssetsFolder;
		renderer = &Platform::AttachGameRenderer(world, assets, text, true);
		sound = &world.GetAudio().AttachOutput<Platform::WebAudioOutput>(assets / "Audio", world.GetLog());

		// No ad network here: the rewarded video is the same stand-in as a window's, its countdown and close.
		Game::AdNetworkManager::Instance().SetService(
			std::make_unique<Game::LocalAdService>(world, Game::LocalAdService::Behaviour::Available, Game::LocalAdService::Presentation::Screen));
		Engine::AddressOpener::Of(world).SetBackend([](const std::string &address) { return orbit_web_open(address.c_str()) != 0; });
		if (const int separator = orbit_web_decimal_separator(); separator > 0 && separator < 128) {
			Engine::NumberFormat::Of(world).SetDecimalSeparator(std::string(1, static_cast<char>(separator)));
			recorder.Header().decimalSeparator = std::string(1, static_cast<char>(separator));
		}
		// The settings window's control asks for the recording; it goes out after the frame, whole.
		Engine::RecordingSender::Of(world).SetBackend([this] { return sendWanted = true; });

		// The match's art and the sounds come after the lobby is up, and the font's extra part with them; the
		// search before a match waits for both (a match shows the players' names, which the extra part may
		// draw), and a sound is no fault until its file is in.
		fontPending = text && text->Atlas().GetFont().Parts().size() < 2;
		if (orbit_web_assets_pending()) {
			restPending = true;
			sound->AwaitClips();
			recorder.Signal("assets", 0);
			ShowDownload();
		}
		// The font's extra part comes with the rest, unless the language's texts need it for the lobby's
		// first frame: then it is fetched now and the game waits for it.
		if (fontPending) {
			recorder.Signal("font", 0);
			if (TextsAwaitFont(text->Atlas().GetFont(), Game::LocalizationSystem::CurrentLanguage())) {
				orbit_web_fetch_font();
				fontWaitStart = emscripten_get_now();
				world.GetLog().Info("The lobby waits for the font's extra part");
			}
		}
		// The lobby's first frame reads the layouts it builds; the rest follow it, one a frame.
		Game::ContentLoader::ReadLayoutsLater(world);
		run = std::make_unique<App::BrowserRun>(world);
	}

	~WebGame()
	{
		world.DetachRenderer();
		world.GetAudio().DetachOutput();
	}

	WebGame(const WebGame &) = delete;
	WebGame &operator=(const WebGame &) = delete;

	Platform::WebDriver &Driver() { return driver; }
	// World steps per animation frame (more fast-forwards; a test hook), recorded as the page's signal.
	void SetStepsPerFrame(int steps)
	{
		if (steps != stepsPerFrame)
			recorder.Signal("steps", steps);
		stepsPerFrame = steps;
		driver.SetStepsPerFrame(steps);
	}
	// The page was hidden (the world pauses and saves) or shown; the recording is kept before the pause.
	void SetHidden(bool value)
	{
		if (value == hidden)
			return;
		if (value)
			orbit_web_keep_recording(Recording().c_str());
		hidden = value;
		recorder.Signal("pause", value ? 1 : 0);
		driver.SetHidden(value);
	}
	// The recording of this visit up to the last frame.
	std::string Recording()
	{
		HashContent();
		return recorder.Text(world.QuitRequested(), Sim::RunFingerprint::SavedDataHash(DataFolder));
	}
	// Whether the player chose to quit (the world has saved).
	bool QuitRequested() const { return world.QuitRequested(); }

	// Runs only one animation frame in each 1/fps seconds from now on (0: every frame): a test hook
	// that plays the game as a slow phone would.
	void HoldFrameRate(int fps) { heldFps = std::max(0, fps); }

	// One animation frame.
	void Frame()
	{
		if (heldFps > 0) {
			const double now = emscripten_get_now();
			if (now - lastHeldFrame < 1000.0 / heldFps)
				return;
			lastHeldFrame = now;
		}
		// The sound is set up in the frame after the lobby's first (making the browser's audio takes a
		// while), and what was asked for until then starts there.
		if (lobbyMarked)
			sound->Start();
		sound->Pump();
		if (fontWaitStart >= 0) {
			if (emscripten_get_now() - fontWaitStart < LongestFontWaitMs)
				return;
			fontWaitStart = -1;
			world.GetLog().Warning("The font's extra part is late: the lobby shows without it and measures again when it arrives");
		}
		if (tour)
			SetStepsPerFrame(tour->Hurried() ? TourHurry : 1);
		driver.Step();
		if (tour)
			tour->Tick();
		const int problems = orbit_web_storage_problems();
		if (problems != storageProblems)
			recorder.Signal("storage", problems);
		storageProblems = problems;
		// One line when a match's results show.
		if (const std::optional<std::string> line = run->AfterFrame(problems)) {
			recorder.MatchLine(*line);
			std::printf("%s\n", line->c_str());
		}
		CountJumps();
		if (sendWanted) {
			sendWanted = false;
			orbit_web_download_recording(Recording().c_str(), run->Matches() > 0 ? 1 : 0);
		}
		if (world.QuitRequested())
			orbit_web_keep_recording(Recording().c_str());
		// After the lobby's first frame, what the start left for later: the layouts it did not build,
		// one a frame, then the content's hash.
		if (lobbyMarked && !contentHashed && !Game::ContentLoader::Of(world).ReadNextLayout())
			HashContent();
		if (!lobbyMarked && world.Scenes().ActiveName() == Game::LobbyScene::sceneName) {
			lobbyMarked = true;
			orbit_web_mark_lobby();
		}
	}

	// The rest of the assets is in the file system now: its art pages go onto the sheets, the sounds
	// that were missing are looked for again, and a search may end (once the font's extra part is in too).
	void AssetsArrived()
	{
		if (!restPending)
			return;
		restPending = false;
		const int pages = renderer->AddPages(std::filesystem::path(AssetsFolder) / "Atlas", world.GetLog());
		sound->ForgetMissingClips();
		world.GetLog().Info("The rest of the assets arrived (" + std::to_string(pages) + " art pages)");
		ShowDownload();
	}

	// The font's extra part is in the file system now: texts draw with it and measure again, a game that
	// waited for it goes on, and a search may end (once the rest is in too; also when the part cannot be
	// read, since nothing more will come).
	void FontArrived()
	{
		fontWaitStart = -1;
		if (text && text->Atlas().GetFont().Parts().size() < 2) {
			try {
				std::shared_ptr<const Platform::FontStack> font = text->Atlas().GetFont().WithExtra(std::filesystem::path(AssetsFolder) / "Fonts");
				text->Atlas().SetFont(font);
				world.SetTextMetrics(std::move(font));
				recorder.Signal("font", 1);
				world.GetLog().Info("The font's extra part arrived");
			} catch (const std::exception &e) {
				world.GetLog().Error(std::string("The font's extra part cannot be read: ") + e.what());
			}
		}
		if (std::exchange(fontPending, false) && !Engine::AssetDownload::Of(world).Ready())
			ShowDownload();
	}

	// Starts the walk through every screen (a test hook; the walk acts as a player would).
	void StartTour()
	{
		if (!tour)
			tour = std::make_unique<App::ScreenTour>(world);
	}
	// Goes on from the tour's screen to the next one.
	void NextStop()
	{
		if (tour)
			tour->Next();
	}

	// What a test needs to follow the game: the active scene, the runner's jumps, the results window
	// and its continue control, the sound's queue and the loudest sample mixed so far, the banked
	// progress, the controls that leave the screen or its safe area and the smallest of them in CSS
	// pixels, and where the screen tour stands.
	std::string State()
	{
		nlohmann::ordered_json state;
		state["frames"] = world.GetTime().frameCount;
		state["scene"] = world.Scenes().ActiveName();
		state["loading"] = Game::SceneLoader::IsLoading();
		state["assetsReady"] = Engine::AssetDownload::Of(world).Ready();
		state["fontParts"] = text ? static_cast<int>(text->Atlas().GetFont().Parts().size()) : 0;
		state["matches"] = run->Matches();
		state["jumps"] = jumps;
		state["width"] = driver.Width();
		state["height"] = driver.Height();
		Engine::Button *button = Game::Debriefing::ShownContinueButton();
		state["results"] = button != nullptr;
		if (button) {
			const Engine::Vec2 at = Engine::RectTransform::Of(button->GetObject()).ScreenCenter();
			state["continueX"] = at.x;
			state["continueY"] = at.y;
		}
		for (const auto &object : world.Objects())
			if (const Engine::Button *play = object->GetComponent<Engine::Button>();
				play && play->action == Game::LobbyScene::PlayAction && object->ActiveInHierarchy() && !object->IsDestroyed()) {
				const Engine::Vec2 at = Engine::RectTransform::Of(*object).ScreenCenter();
				state["playX"] = at.x;
				state["playY"] = at.y;
			}
		const Game::DataController &data = Game::DataController::Instance();
		state["audioUnderruns"] = sound->Underruns();
		state["audioQueuedMs"] = sound->QueuedMs();
		state["audioPeak"] = sound->MaxPeak();
		state["totalScore"] = data.TotalScore();
		state["coins"] = data.CurrentCoins();
		if (const Game::PopUpNotifyWindow *notice = run->OpenNotice()) {
			state["notice"] = notice->notifyTxt;
			if (const Engine::Text *label = notice->notifyLabel.Get())
				state["noticeText"] = label->text;
		}
		state["mode"] = data.currentMode;
		state["playerName"] = data.playerName;
		// The settings window's name field: where it is (screen pixels), what it holds and shows.
		if (const Game::SettingsWindow *settings = Game::SettingsWindow::Instance())
			if (const Engine::InputField *field = settings->playerNameInputField.Get()) {
				const Engine::Rect at = Engine::RectTransform::Of(field->GetObject()).ScreenRect();
				state["nameField"] = {at.x, at.y, at.width, at.height};
				state["nameText"] = field->GetText();
				state["nameFocused"] = field->IsFocused();
				if (const Engine::Text *shown = field->textComponent.Get())
					state["nameShown"] = shown->text;
				state["nameHint"] = settings->playerNameHint && settings->playerNameHint->ActiveInHierarchy();
			}
		if (const Game::EndlessController *endless = Game::EndlessController::Instance()) {
			state["endlessOver"] = endless->IsOver();
			state["endlessSeconds"] = endless->SurvivedSeconds();
		}
		state["endlessEnd"] = Game::EndlessResults::ShownContinueButton() != nullptr;
		// The rewarded video's stand-in, and its close control once the countdown has run.
		const Game::AdVideoScreen *video = world.FindObjectOfType<Game::AdVideoScreen>();
		state["video"] = video != nullptr;
		if (Engine::Object *close = video ? video->closeControl.Get() : nullptr; close && close->ActiveInHierarchy()) {
			const Engine::Vec2 at = Engine::RectTransform::Of(*close).ScreenCenter();
			state["videoClose"] = {at.x, at.y};
		}
		state["loadScreen"] = Game::LoadingScreen::Instance() != nullptr;
		state["opened"] = Engine::AddressOpener::Of(world).Opened();
		// Where the controls a test taps are, when shown; of several of a name, the one made last, on top.
		nlohmann::ordered_json &controls = state["controls"] = nlohmann::ordered_json::object();
		for (const auto &object : world.Objects())
			if (!object->IsDestroyed() && object->ActiveInHierarchy() && object->GetComponent<Engine::Button>())
				for (const char *name : TestControls)
					if (object->Name() == name) {
						const Engine::Vec2 at = Engine::RectTransform::Of(*object).ScreenCenter();
						controls[name] = {at.x, at.y};
					}
		// The world's points are CSS pixels here (its dpi is 160 per CSS pixel).
		const Engine::FitCheck fit = Engine::FitCheck::Of(world);
		nlohmann::ordered_json offscreen = nlohmann::ordered_json::array(), texts = nlohmann::ordered_json::array();
		for (const Engine::FitCheck::Item &item : fit.offscreenControls)
			offscreen.push_back(item.name);
		for (const Engine::FitCheck::Item &item : fit.offscreenTexts)
			texts.push_back(item.name);
		state["offscreen"] = offscreen;
		state["offscreenTexts"] = texts;
		state["minTapCss"] = std::round(static_cast<double>(fit.minTapPoints) * 10) / 10;
		state["smallestControl"] = fit.smallestControl;
		const Engine::Rect safe = world.GetScreen().SafeArea();
		state["safeArea"] = {safe.x, safe.y, safe.width, safe.height};
		if (tour) {
			state["tourStop"] = tour->Stop();
			state["tourReady"] = tour->Ready();
			state["tourMissed"] = tour->Missed();
			state["tourDone"] = tour->Done();
		}
		return state.dump();
	}

private:
	// What of the later download is still on its way, as the world's download state: the sounds' and the
	// font's folders, or one of them; ready once both are in (the page's timeline marks it).
	void ShowDownload()
	{
		Engine::AssetDownload &download = Engine::AssetDownload::Of(world);
		if (restPending || fontPending) {
			std::vector<std::string> folders;
			if (restPending)
				folders.emplace_back("Audio");
			if (fontPending)
				folders.emplace_back("Fonts");
			download.SetPending(std::move(folders));
			return;
		}
		download.SetReady();
		recorder.Signal("assets", 1);
		orbit_web_mark_assets_ready();
	}

	// Puts the hash of the content records into the recording's header, once: in a frame after the
	// lobby's first (once the layouts are read), or earlier when the recording is asked for before.
	void HashContent()
	{
		if (contentHashed)
			return;
		contentHashed = true;
		recorder.Header().contentHash = Sim::RunFingerprint::ContentHash(AssetsFolder);
	}

	// Counts the player's runner leaving the ground.
	void CountJumps()
	{
		const Game::PlayerController *runner = nullptr;
		for (const auto &object : world.Objects())
			if (const auto *p = object->GetComponent<Game::PlayerController>(); p && !p->isEnemy && object->ActiveInHierarchy())
				runner = p;
		const int count = runner ? runner->jumpCount : 0;
		if (count > lastJumpCount)
			jumps += count - lastJumpCount;
		lastJumpCount = count;
	}

	EMSCRIPTEN_WEBGL_CONTEXT_HANDLE context;
	Engine::WorldOptions options;
	Engine::World world;
	Sim::RunRecorder recorder;
	Platform::WebDriver driver;
	std::unique_ptr<App::BrowserRun> run;
	std::unique_ptr<Platform::FontTextPainter> text;
	Platform::GlRenderer *renderer = nullptr;
	Platform::WebAudioOutput *sound = nullptr;
	// Longest the lobby waits for the font's extra part (a slow link, or a download that keeps failing).
	static constexpr double LongestFontWaitMs = 10000;
	// When the game began to wait for the extra part (the page's clock, ms); negative when it does not wait.
	double fontWaitStart = -1;
	// The rest of the assets and the font's extra part are still on their way.
	bool restPending = false;
	bool fontPending = false;
	// Steps per animation frame while the tour waits for the match.
	static constexpr int TourHurry = 8;
	std::unique_ptr<App::ScreenTour> tour;
	int heldFps = 0;
	double lastHeldFrame = 0;
	// The lobby's first frame ran (and is marked on the page's timeline).
	bool lobbyMarked = false;
	bool contentHashed = false;
	int jumps = 0;
	int lastJumpCount = 0;
	int stepsPerFrame = 1;
	bool hidden = false;
	int storageProblems = 0;
	// The player asked for the recording in this frame.
	bool sendWanted = false;
};

std::unique_ptr<WebGame> game;

void Frame()
{
	try {
		game->Frame();
		if (game->QuitRequested()) {
			emscripten_cancel_main_loop();
			orbit_web_quit();
		}
	} catch (const std::exception &e) {
		std::fprintf(stderr, "orbit_runners: %s\n", e.what());
		emscripten_cancel_main_loop();
		orbit_web_failed(0);
	}
}

}  // namespace

extern "C" {

// Called by the page once the saved data is loaded.
EMSCRIPTEN_KEEPALIVE void orbit_start()
{
	if (game)
		return;
	try {
		game = std::make_unique<WebGame>();
	} catch (const NoWebGl &e) {
		std::fprintf(stderr, "orbit_runners: %s\n", e.what());
		orbit_web_failed(1);
		return;
	} catch (const std::exception &e) {
		std::fprintf(stderr, "orbit_runners: %s\n", e.what());
		orbit_web_failed(0);
		return;
	}
	emscripten_set_main_loop(Frame, 0, false);
}

// The page was hidden (1) or shown again (0): the game pauses and saves, or goes on.
EMSCRIPTEN_KEEPALIVE void orbit_set_hidden(int hidden)
{
	if (game)
		game->SetHidden(hidden != 0);
}

// Called by the page once the rest of the assets is in the file system.
EMSCRIPTEN_KEEPALIVE void orbit_assets_ready()
{
	if (game)
		game->AssetsArrived();
}

// Called by the page once the font's extra part is in the file system.
EMSCRIPTEN_KEEPALIVE void orbit_font_ready()
{
	if (game)
		game->FontArrived();
}

// Runs this many world steps per animation frame (a test hook that fast-forwards a match).
EMSCRIPTEN_KEEPALIVE void orbit_fast_forward(int steps)
{
	if (game)
		game->SetStepsPerFrame(steps);
}

// Holds the game to this many frames a second (a test hook; 0 lets it run at the display's rate).
EMSCRIPTEN_KEEPALIVE void orbit_hold_frame_rate(int fps)
{
	if (game)
		game->HoldFrameRate(fps);
}

// Starts the walk through every screen; orbit_state says where it stands (test hooks).
EMSCRIPTEN_KEEPALIVE void orbit_tour_start()
{
	if (game)
		game->StartTour();
}

EMSCRIPTEN_KEEPALIVE void orbit_tour_next()
{
	if (game)
		game->NextStop();
}

// The recording of this visit up to the last frame, as its file holds it (a test hook); "" before the start.
EMSCRIPTEN_KEEPALIVE const char *orbit_recording()
{
	static std::string text;
	text = game ? game->Recording() : std::string();
	return text.c_str();
}

// The game's state as JSON (a test hook); "{}" before the start.
EMSCRIPTEN_KEEPALIVE const char *orbit_state()
{
	static std::string state;
	state = game ? game->State() : "{}";
	return state.c_str();
}
}

int main()
{
	orbit_web_boot(DataFolder);
	return 0;
}
