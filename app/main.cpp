// The game executable: parses the options and plays matches in a window or headless, one JSON line per
// match and a summary line at the end.
#include "app/AssetsFolder.h"
#include "app/BrowserRun.h"
#include "app/ContactSheet.h"
#include "app/GameIdentity.h"
#include "app/PlayOptions.h"
#include "app/ReplayFolder.h"
#include "app/ScreenTour.h"
#include "app/WindowFrontend.h"
#include "autoplay/AutoShopper.h"
#include "autoplay/Skill.h"
#include "content/ContentLoader.h"
#include "data/DataController.h"
#include "data/DataFolderLock.h"
#include "data/SaveManager.h"
#include "engine/AssetDownload.h"
#include "engine/Log.h"
#include "engine/NumberFormat.h"
#include "engine/RecordingSender.h"
#include "engine/SceneManager.h"
#include "engine/World.h"
#include "engine/content/ContentError.h"
#include "engine/ui/FitCheck.h"
#include "game/ContentCheck.h"
#include "game/match/RunnerDeath.h"
#include "platform/font/FontStack.h"
#include "platform/headless/HeadlessDriver.h"
#include "services/AdNetworkManager.h"
#include "services/LocalizationSystem.h"
#include "services/ads/LocalAdService.h"
#include "session/GameSession.h"
#include "session/InputScript.h"
#include "session/Recording.h"
#include "session/RunFingerprint.h"
#include "session/RunRecorder.h"
#include "session/RunReplayer.h"
#include "shell/LobbyScene.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>
#include <locale>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace {
// Game seconds a replayed session runs on after its last event.
constexpr double ScriptTailSeconds = 10;

double Millis(double seconds)
{
	return std::round(seconds * 1000.0) / 1000.0;
}

// The decimal separator of the environment's locale (LC_ALL, LC_NUMERIC, LANG), "." when it names one
// this system does not have. Read without setting the program's locale, so the JSON lines keep theirs.
std::string LocaleDecimalSeparator()
{
	try {
		return std::string(1, std::use_facet<std::numpunct<char>>(std::locale("")).decimal_point());
	} catch (const std::runtime_error &) {
		return ".";
	}
}

void PrintLine(const nlohmann::ordered_json &line)
{
	std::fputs((line.dump() + "\n").c_str(), stdout);
	std::fflush(stdout);
}

nlohmann::ordered_json Names(const std::vector<Engine::FitCheck::Item> &items)
{
	nlohmann::ordered_json names = nlohmann::ordered_json::array();
	for (const Engine::FitCheck::Item &item : items)
		names.push_back(item.name);
	return names;
}

// Walks every screen from the lobby: one JSON line per screen with what leaves the screen or its safe
// area and the smallest control in points, and in a window a screenshot of each, "NN-screen.png" in
// the folder. Fails when a screen was not reached or something did not fit.
int PlayTour(Engine::World &world, Engine::FrameDriver &driver, App::WindowFrontend *window, const std::filesystem::path &folder)
{
	std::error_code ignored;
	std::filesystem::create_directories(folder, ignored);
	world.Scenes().Load(Game::LobbyScene::sceneName);
	App::ScreenTour tour(world);
	int shown = 0, faults = 0;
	while (!tour.Done() && !world.QuitRequested()) {
		if (window)
			window->SetPaced(!tour.Hurried());
		driver.Step();
		tour.Tick();
		if (!tour.Ready())
			continue;
		char name[80];
		std::snprintf(name, sizeof name, "%02d-%s.png", ++shown, tour.Stop().c_str());
		if (window) {
			window->ShootNextFrame(folder / name);
			driver.Step();
		}
		const Engine::FitCheck check = Engine::FitCheck::Of(world);
		nlohmann::ordered_json line;
		line["screen"] = tour.Stop();
		line["missed"] = tour.Missed();
		line["offscreen"] = Names(check.offscreenControls);
		line["offscreenTexts"] = Names(check.offscreenTexts);
		line["overflowingTexts"] = Names(check.overflowingTexts);
		line["controls"] = check.controls;
		line["minTapPoints"] = Millis(check.minTapPoints);
		line["smallest"] = check.smallestControl;
		PrintLine(line);
		faults += tour.Missed() || !check.offscreenControls.empty() || !check.offscreenTexts.empty() ? 1 : 0;
		tour.Next();
	}
	return faults > 0 ? 1 : 0;
}

// Texts measured with the game's own font, as a window and a browser measure them: both its parts, or
// the base with the extra part awaited (a browser's run before the part arrived). The font set, or null.
std::shared_ptr<const Platform::FontStack> MeasureWithGameFont(Engine::World &world, const std::filesystem::path &assets, bool withExtra = true)
{
	try {
		std::shared_ptr<const Platform::FontStack> font = Platform::FontStack::LoadGame(assets / "Fonts", world.GetLog(), withExtra);
		world.SetTextMetrics(font);
		return font;
	} catch (const std::exception &e) {
		world.GetLog().Warning(std::string("Texts are measured with fixed widths: ") + e.what());
		return nullptr;
	}
}

// The options of a recorded run: it replays with them.
void ApplyRecording(const Sim::Recording::Header &header, App::PlayOptions &options)
{
	options.seed = header.seed;
	options.frameTime = header.frameTime;
	options.ads = header.ads;
	options.language = header.language;
	options.mode = header.session.mode;
	// Headless unless a window was asked for.
	options.headless = !options.window;
}

// Writes the recording of a run that ended (the progress saved); whether it was written.
bool WriteRecording(const Sim::RunRecorder &recorder, Engine::World &world, const std::string &file)
{
	const std::string text = recorder.Text(true, Sim::RunFingerprint::SavedDataHash(world.DataDir()));
	std::ofstream out(file, std::ios::binary | std::ios::trunc);
	out << text;
	out.close();
	if (out)
		return true;
	std::fprintf(stderr, "orbit_runners: cannot write the recording %s\n", file.c_str());
	return false;
}

// Replays a browser's recording: the browser's game around the recorded person (the lobby, the results'
// lines, the storage notices), its animation frames as the page ran them. Ends with the verdict line.
int PlayBrowserReplay(Engine::World &world, Engine::FrameDriver &driver, Sim::RunReplayer &replayer, const Sim::Recording &recording, const std::filesystem::path &assets)
{
	Game::AdNetworkManager::Instance().SetService(
		std::make_unique<Game::LocalAdService>(world, Game::LocalAdService::Behaviour::Available, Game::LocalAdService::Presentation::Screen));
	// The settings window shows its control for sending the recording, as the browser's does.
	Engine::RecordingSender::Of(world).SetBackend([] { return true; });
	// The font's extra part as the page had it: from the start, or from when it arrived.
	std::shared_ptr<const Platform::FontStack> font;
	if (recording.header.fontMetrics)
		font = MeasureWithGameFont(world, assets, replayer.SignalValue("font", 0, 1) != 0);
	// The page's pause, and the rest of the assets arriving after the start (the search waits for them).
	replayer.OnSignal([&world, &font, &assets](const std::string &name, int value) {
		if (name == "pause")
			world.SetPaused(value != 0);
		else if (name == "assets" && value != 0)
			Engine::AssetDownload::Of(world).SetReady();
		else if (name == "font" && value != 0 && font && font->Parts().size() < 2) {
			try {
				font = font->WithExtra(assets / "Fonts");
				world.SetTextMetrics(font);
			} catch (const std::exception &e) {
				world.GetLog().Warning(std::string("The font's extra part cannot be added: ") + e.what());
			}
		}
	});
	if (replayer.SignalValue("assets", 0, 1) == 0)
		Engine::AssetDownload::Of(world).SetPending();
	App::BrowserRun run(world);
	while (!replayer.Done() && !world.QuitRequested()) {
		const int steps = std::max(1, replayer.SignalValue("steps", world.GetTime().frameCount, 1));
		for (int i = 0; i < steps && !replayer.Done(); ++i)
			driver.Step();
		if (const std::optional<std::string> line = run.AfterFrame(replayer.SignalValue("storage", world.GetTime().frameCount, 0))) {
			std::fputs((*line + "\n").c_str(), stdout);
			replayer.MatchLine(*line);
		}
		replayer.CheckMissing();
	}
	if (recording.end.quit)
		world.Quit();
	replayer.Finish(Sim::RunFingerprint::SavedDataHash(world.DataDir()));
	std::fputs((replayer.Verdict() + "\n").c_str(), stdout);
	return replayer.Same() ? 0 : 1;
}

// Plays the run that the options ask for; assets is set to the assets folder once it is found.
int Run(int argc, char **argv, std::filesystem::path &assets)
{
	std::vector<std::string> args(argv + 1, argv + argc);
	std::string error;
	auto options = App::PlayOptions::Parse(args, error);
	if (!options) {
		std::fprintf(stderr, "orbit_runners: %s (see --help)\n", error.c_str());
		return 2;
	}
	// A replay plays with the recording's options.
	std::optional<Sim::Recording> replay;
	if (!options->replay.empty()) {
		replay = Sim::Recording::ReadFile(options->replay, error);
		if (replay && replay->header.gameVersion != App::GameIdentity::Version)
			error = options->replay + ": the recording was made by version " + replay->header.gameVersion + " of the game; this is version " + App::GameIdentity::Version;
		if (!replay || replay->header.gameVersion != App::GameIdentity::Version) {
			std::fprintf(stderr, "orbit_runners: %s\n", error.c_str());
			return 2;
		}
		ApplyRecording(replay->header, *options);
	}
	if (options->help) {
		std::fputs(App::PlayOptions::Usage().c_str(), stdout);
		return 0;
	}

	assets = App::AssetsFolder::Find(options->assetsDir, App::AssetsFolder::ExecutableDir(argc > 0 ? argv[0] : nullptr), error);
	if (assets.empty()) {
		std::fprintf(stderr, "orbit_runners: %s\n", error.c_str());
		return 1;
	}
	if (!options->contactSheet.empty()) {
		if (!App::ContactSheet::Write(assets, options->contactSheet, error)) {
			std::fprintf(stderr, "orbit_runners: no contact sheet: %s\n", error.c_str());
			return 1;
		}
		return 0;
	}
	const std::string contentHash = options->record.empty() && !replay ? std::string() : Sim::RunFingerprint::ContentHash(assets);
	if (replay && replay->header.contentHash != contentHash) {
		std::fprintf(stderr, "orbit_runners: %s: the recording was made with other game content (content %s; these assets are %s)\n", options->replay.c_str(),
			replay->header.contentHash.c_str(), contentHash.c_str());
		return 2;
	}
	std::optional<App::ReplayFolder> replayFolder;
	if (replay) {
		replayFolder.emplace(replay->header.savedData, options->dataDir);
		if (!replayFolder->Problem().empty()) {
			std::fprintf(stderr, "orbit_runners: %s\n", replayFolder->Problem().c_str());
			return 1;
		}
		options->dataDir = replayFolder->Path().string();
	}
	const bool windowed = App::WindowFrontend::Wanted(*options);
	if (!windowed && !options->headless)
		std::fprintf(stderr, "orbit_runners: no display found; playing headless (--window asks for one)\n");

	const auto wallStart = std::chrono::steady_clock::now();
	Engine::WorldOptions worldOptions;
	worldOptions.seed = options->seed;
	worldOptions.assetsDir = assets;
	worldOptions.dataDir = options->dataDir;
	worldOptions.appName = App::GameIdentity::AppName;
	worldOptions.dataDirVariable = App::GameIdentity::DataDirVariable;
	Engine::World world(worldOptions);
	const std::string decimalSeparator = replay ? replay->header.decimalSeparator : LocaleDecimalSeparator();
	Engine::NumberFormat::Of(world).SetDecimalSeparator(decimalSeparator);
	world.GetLog().SetEchoLevel(options->verbose ? Engine::Log::Level::Info : Engine::Log::Level::Warning);
	// One running game per data folder, and never over a settings file that cannot be read.
	const Game::DataFolderLock folderLock(world.DataDir());
	if (!folderLock.Held()) {
		std::fprintf(stderr, "orbit_runners: %s\n", folderLock.Problem().c_str());
		return 1;
	}
	// Recorded from before the saved data is first read, with the settings file as it was.
	std::unique_ptr<Sim::RunRecorder> recorder;
	if (!options->record.empty()) {
		// A recording that could not be written is found out before the run, not after it.
		if (!std::ofstream(options->record, std::ios::binary | std::ios::trunc)) {
			std::fprintf(stderr, "orbit_runners: cannot write the recording %s\n", options->record.c_str());
			return 1;
		}
		Sim::Recording::Header header;
		header.gameVersion = App::GameIdentity::Version;
		header.contentHash = contentHash;
		header.seed = options->seed;
		header.frameTime = options->frameTime;
		header.decimalSeparator = decimalSeparator;
		header.savedData = Sim::RunFingerprint::SavedData(world.DataDir());
		recorder = std::make_unique<Sim::RunRecorder>(world, std::move(header));
	}
	std::unique_ptr<Sim::RunReplayer> replayer = replay ? std::make_unique<Sim::RunReplayer>(world, *replay) : nullptr;
	if (const auto problem = Game::SaveManager::Unusable()) {
		std::fprintf(stderr, "orbit_runners: %s; not starting, so that the saved progress stays as it is\n", problem->c_str());
		return 1;
	}

	// The content records (characters, hazards, clips, layouts): a missing or bad one stops the start
	// with its file and field named.
	auto refuseContent = [&assets](const Engine::ContentError &error) {
		std::fprintf(stderr, "orbit_runners: cannot play with the assets in %s: %s\n", assets.string().c_str(), error.what());
		return 1;
	};
	try {
		Game::ContentLoader::Of(world);
	} catch (const Engine::ContentError &error) {
		return refuseContent(error);
	}

	std::optional<Sim::InputScript> script;
	if (!options->script.empty()) {
		script = Sim::InputScript::Load(options->script, error);
		if (!script) {
			std::fprintf(stderr, "orbit_runners: %s\n", error.c_str());
			return 2;
		}
	}

	Platform::HeadlessDriver headless(world, options->frameTime);
	std::unique_ptr<App::WindowFrontend> window;
	if (windowed) {
		try {
			window = std::make_unique<App::WindowFrontend>(world, *options, assets);
		} catch (const std::exception &e) {
			std::fprintf(stderr, "orbit_runners: %s\n", e.what());
			return 1;
		}
	}
	Engine::FrameDriver &driver = window ? window->Driver() : static_cast<Engine::FrameDriver &>(headless);
	if (replay && replay->header.kind == "browser")
		return PlayBrowserReplay(world, driver, *replayer, *replay, assets);
	// In a window the person at the keyboard plays, and presses the results' continue, unless told otherwise.
	// A script is the person at the screen: nobody else touches it.
	const bool autoPlays = !script && (windowed ? options->playerGiven && options->autoPlayer : options->autoPlayer);
	Sim::GameSession::Options sessionOptions;
	sessionOptions.mode = options->mode;
	sessionOptions.player = autoPlays ? Sim::GameSession::Player::Auto : Sim::GameSession::Player::Idle;
	sessionOptions.skill = Sim::Skill::Preset(options->skill).value_or(Sim::Skill{});
	sessionOptions.seed = options->seed;
	// Who played, as the match lines name it.
	const std::string playedBy = replay     ? replay->header.playedBy
		: script                            ? "script"
		: autoPlays                         ? options->skill
		: windowed && !options->playerGiven ? "person"
											: "idle";
	sessionOptions.maxMatchFrames = static_cast<std::uint64_t>(options->frames);
	if ((windowed && !autoPlays) || script) {
		sessionOptions.pressContinue = false;
		sessionOptions.resultsSeconds = 24 * 3600;
	}
	if (replay)
		sessionOptions = replay->header.session;
	// The session installs every scene and template of the game, with the layouts' actions checked: a
	// record that names an action its screen does not know stops the start like a bad field.
	std::unique_ptr<Sim::GameSession> session;
	try {
		session = std::make_unique<Sim::GameSession>(world, driver, sessionOptions);
	} catch (const Engine::ContentError &error) {
		return refuseContent(error);
	}
	// Without its content the game would play an empty world: stop and say what is missing.
	if (const std::vector<std::string> problems = Game::ContentCheck::Problems(world); !problems.empty()) {
		std::string list;
		for (const std::string &problem : problems)
			list += (list.empty() ? "" : "; ") + problem;
		std::fprintf(stderr, "orbit_runners: cannot play with the assets in %s: %s\n", assets.string().c_str(), list.c_str());
		return 1;
	}
	Game::DataController &data = Game::DataController::Instance();
	// No ad network in this build: the stand-in behaves as asked, with its video on the screen in a window.
	Game::LocalAdService::Behaviour ads = Game::LocalAdService::Behaviour::Available;
	Game::LocalAdService::ParseBehaviour(options->ads, ads);
	const bool adsOnScreen = replay ? replay->header.adsOnScreen : window != nullptr;
	Game::AdNetworkManager::Instance().SetService(
		std::make_unique<Game::LocalAdService>(world, ads, adsOnScreen ? Game::LocalAdService::Presentation::Screen : Game::LocalAdService::Presentation::Headless));
	if (recorder) {
		Sim::Recording::Header &header = recorder->Header();
		header.session = sessionOptions;
		header.ads = options->ads;
		header.adsOnScreen = adsOnScreen;
		header.fontMetrics = window != nullptr;
		header.language = options->language;
		header.playedBy = playedBy;
	}
	// Texts measured as in the recorded run, so that every control lies where it lay.
	if (replay && replay->header.fontMetrics && !window)
		MeasureWithGameFont(world, assets);

	if (!options->language.empty()) {
		const auto language = Game::LocalizationSystem::ParseName(options->language);
		Game::SaveManager::Add("Language", std::string(Game::LocalizationSystem::Name(*language)));
		Game::LocalizationSystem::SetLanguage(*language);
	}
	if (!options->tour.empty()) {
		// Headless, texts are measured with the game's own font all the same.
		if (!window)
			MeasureWithGameFont(world, assets);
		return PlayTour(world, driver, window.get(), options->tour);
	}

	int placeSum = 0;
	int wins = 0;
	int banked = 0;
	double gameSeconds = 0;
	// A window plays on until it is closed, unless a number of matches was asked for.
	const int matches = (windowed && !options->matchesGiven) || replay ? std::numeric_limits<int>::max() : options->matches;
	int played = 0;
	// Why the run could not play every match it was asked for (empty when it could).
	std::string problem;
	float totalBefore = data.TotalScore();
	while (played < matches && !world.QuitRequested() && !(replayer && replayer->Done())) {
		if (script) {
			// A replayed session ends a little after its last event.
			if (script->Done() && world.GetTime().time > script->EndTime() + ScriptTailSeconds)
				break;
			script->Feed(driver, world.GetTime().time + driver.FrameTime());
		}
		// A match against others ends on the results window: its continue banks the rest.
		const std::optional<Sim::GameSession::MatchResult> done = session->Tick();
		if (replayer)
			replayer->CheckMissing();
		if (!done)
			continue;
		const Sim::GameSession::MatchResult &result = *done;
		// A match that never began (the lobby or the search did not give way) has no line.
		if (result.match == 0) {
			problem = "match " + std::to_string(played + 1) + " could not be played: " + result.problem;
			break;
		}
		++played;
		// What the match paid: the lobby's gift, videos and purchases before it are not counted.
		const int coins = result.coinsAtEnd.value_or(data.CurrentCoins()) - result.coinsAtStart;
		const float scoreBanked = data.TotalScore() - totalBefore;
		nlohmann::ordered_json line;
		line["match"] = result.match;
		line["mode"] = result.mode;
		line["runners"] = result.runners;
		line["place"] = result.place;
		line["score"] = result.score;
		line["bonus"] = result.bonus;
		line["kills"] = result.kills;
		line["killedList"] = result.killedList;
		line["winner"] = result.winner;
		line["seconds"] = Millis(result.seconds);
		line["decided"] = result.decided;
		if (result.mode == "endless") {
			line["bestSeconds"] = Millis(result.bestSeconds);
			line["newBest"] = result.newBest;
		}
		if (result.resultsShown) {
			line["finalScore"] = result.finalScore;
			line["coins"] = coins;
		} else {
			line["finalScore"] = nullptr;
			line["coins"] = 0;
		}
		line["scoreBanked"] = scoreBanked;
		line["totalScore"] = data.TotalScore();
		line["currentCoins"] = data.CurrentCoins();
		line["charactersUnlocked"] = data.charactersUnlocked;
		line["highscore"] = data.highscore;
		line["losingStreak"] = data.losingStreak;
		line["skinsOwned"] = Sim::AutoShopper::SkinsOwned();
		line["adsWatched"] = session->Shopper() ? session->Shopper()->AdsWatched() : 0;
		line["bonusText"] = result.resultsShown ? nlohmann::ordered_json(result.bonusText) : nlohmann::ordered_json(nullptr);
		line["scoreText"] = result.resultsShown ? nlohmann::ordered_json(result.scoreText) : nlohmann::ordered_json(nullptr);
		line["player"] = playedBy;
		nlohmann::ordered_json deaths = nlohmann::ordered_json::array();
		for (const Game::RunnerDeath &death : result.deaths)
			deaths.push_back({{"runner", death.runner}, {"cause", Game::RunnerDeath::Name(death.cause)}, {"speedFactor", Millis(death.speedFactor)},
				{"seconds", Millis(death.seconds)}});
		line["deaths"] = deaths;
		line["bots"] = result.bots;
		line["winnerRunner"] = result.winnerRunner;
		line["freeGift"] = data.haveFreeGift;
		line["skinsTotal"] = Sim::AutoShopper::SkinsTotal();
		PrintLine(line);
		if (recorder)
			recorder->MatchLine(line.dump());
		if (replayer)
			replayer->MatchLine(line.dump());
		// Banked in full: twice the final score went into the total, and the place's coins were paid.
		if (result.resultsShown && std::abs(scoreBanked - 2 * result.finalScore) <= 0.5f + 1e-6f * std::abs(scoreBanked) && coins > 0)
			++banked;
		placeSum += result.place;
		if (result.mode != "endless" && result.place == 1)
			++wins;
		gameSeconds += result.seconds;
		totalBefore = data.TotalScore();
		if (!result.problem.empty()) {
			problem = "match " + std::to_string(played) + " could not be played through: " + result.problem;
			break;
		}
	}
	if (!replay || replay->end.quit)
		world.Quit();
	if (recorder && !WriteRecording(*recorder, world, options->record))
		return 1;
	if (replayer) {
		replayer->Finish(Sim::RunFingerprint::SavedDataHash(world.DataDir()));
		std::fputs((replayer->Verdict() + "\n").c_str(), stdout);
		if (!problem.empty())
			std::fprintf(stderr, "orbit_runners: %s\n", problem.c_str());
		return replayer->Same() ? 0 : 1;
	}

	const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
	nlohmann::ordered_json summary;
	summary["matches"] = played;
	summary["mean_place"] = Millis(played > 0 ? static_cast<double>(placeSum) / played : 0.0);
	summary["banked"] = banked;
	summary["wins"] = wins;
	summary["game_seconds"] = Millis(gameSeconds);
	summary["wall_seconds"] = Millis(wall);
	if (const Sim::AutoShopper *shopper = session->Shopper()) {
		summary["skins_bought"] = shopper->SkinsBought();
		summary["ads_watched"] = shopper->AdsWatched();
		summary["ad_notices"] = shopper->AdNotices();
	}
	summary["free_gift"] = data.haveFreeGift;
	if (window)
		window->Summarise(summary);
	PrintLine({{"summary", summary}});
	// A match asked for that could not be played is a failed run, whatever was played before it.
	if (!problem.empty()) {
		std::fprintf(stderr, "orbit_runners: %s\n", problem.c_str());
		return 1;
	}
	// The matches were played, but a player would have lost them: say so in the exit status.
	if (Game::SaveManager::SaveFailure()) {
		std::fprintf(stderr, "orbit_runners: the player's progress could not be saved (see the error above)\n");
		return 1;
	}
	return 0;
}
}  // namespace

int main(int argc, char **argv)
{
	// A missing or bad content record stops the run with its file and field named, at the start (the
	// content check builds every screen then) or wherever it shows.
	std::filesystem::path assets;
	try {
		return Run(argc, argv, assets);
	} catch (const Engine::ContentError &error) {
		std::fprintf(stderr, "orbit_runners: cannot play with the assets in %s: %s\n", assets.string().c_str(), error.what());
		return 1;
	}
}
