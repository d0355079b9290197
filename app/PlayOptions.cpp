/*
 * Turns the command line into a PlayOptions value, or into an error text and no value, and holds
 * the usage text. Parse walks the arguments once: it splits off an inline value, finds the
 * option's branch, and stores what passes that branch's check. The first bad argument ends the
 * parsing. Rules between options are tested after the loop, because options may come in any order.
 * The number helpers accept a text only when they use all of it, and leave most range checks to
 * the branches.
 */
#include "app/PlayOptions.h"

#include "app/GameIdentity.h"
#include "autoplay/Skill.h"
#include "services/LocalizationSystem.h"

#include <algorithm>
#include <charconv>
#include <iterator>
#include <vector>

namespace App {

namespace {
// "12x" fails because from_chars stops before the end, and a number too large for T fails through
// ec. Spaces in front and a plus sign are refused, as is a minus sign when T is unsigned. The
// output may already be changed when this returns false, as with "12x".
template <class T>
bool ParseNumber(const std::string &text, T &out)
{
	const char *end = text.data() + text.size();
	auto [ptr, ec] = std::from_chars(text.data(), end, out);
	return ec == std::errc() && ptr == end;
}

// stof throws on text without a number and on one out of range, hence the catch. It also reads
// "nan" and "inf", so callers have to check the range themselves.
bool ParseFloat(const std::string &text, float &out)
{
	try {
		std::size_t used = 0;
		out = std::stof(text, &used);
		return used == text.size();
	} catch (...) {
		return false;
	}
}

// "T,B" or "T,B,L,R": insets of a window's edges.
bool ParseInsets(const std::string &text, std::array<float, 4> &out)
{
	// Starts with one empty part, so "44,34" gives two parts and "44," a second, empty one, which
	// ParseFloat refuses.
	std::vector<std::string> parts(1);
	for (const char c : text) {
		if (c == ',')
			parts.emplace_back();
		else
			parts.back() += c;
	}
	if (parts.size() != 2 && parts.size() != 4)
		return false;
	// Left and right stay 0 when only two parts are given: "44,34" becomes {44, 34, 0, 0}.
	std::array<float, 4> insets{0, 0, 0, 0};
	// The range is written as a negated "inside" test so that NaN, which fails every comparison,
	// is refused too.
	for (std::size_t i = 0; i < parts.size(); ++i)
		if (!ParseFloat(parts[i], insets[i]) || !(insets[i] >= 0 && insets[i] <= 2000))
			return false;
	// Written only after each part has passed, so bad text leaves the caller's insets as they
	// were.
	out = insets;
	return true;
}
// "WxH": a window's size in points, from 100 to 8000 each.
bool ParseSize(const std::string &text, int &width, int &height)
{
	// Splits at the first lowercase x: "390x844" gives 390 and 844. A second x stays in the
	// height's text, where ParseNumber refuses it.
	const std::size_t x = text.find('x');
	if (x == std::string::npos)
		return false;
	int w = 0, h = 0;
	if (!ParseNumber(text.substr(0, x), w) || !ParseNumber(text.substr(x + 1), h) || w < 100 || h < 100 || w > 8000 || h > 8000)
		return false;
	width = w;
	height = h;
	return true;
}
}  // namespace

std::optional<PlayOptions> PlayOptions::Parse(const std::vector<std::string> &args, std::string &error)
{
	PlayOptions options;
	// The options given, for those that go with a replay only.
	std::vector<std::string> given;
	for (std::size_t i = 0; i < args.size(); ++i) {
		// "--name=value" is the same as "--name value".
		std::string arg = args[i];
		std::optional<std::string> inlineValue;
		// Only arguments that begin with "--" are split, and at the first '=', so a value may hold
		// more of them: "--data-dir=a=b" means the folder "a=b".
		if (const std::size_t eq = arg.find('='); arg.rfind("--", 0) == 0 && eq != std::string::npos) {
			inlineValue = arg.substr(eq + 1);
			arg.resize(eq);
		}
		// Noted after the split, so "--seed=5" is kept as "--seed" and can be compared with the
		// plain names in the replay check.
		given.push_back(arg);
		// Gives the option's value, inline or from the next argument. In the second case it moves
		// the loop's i forward, so that argument is not read as an option, even if it begins with
		// "--". Call it once per option.
		auto value = [&](std::string &out) {
			if (inlineValue) {
				out = *inlineValue;
				return true;
			}
			if (i + 1 >= args.size()) {
				error = arg + " needs a value";
				return false;
			}
			out = args[++i];
			return true;
		};
		// Keeps an error that is already there, so a missing value is reported as "needs a value"
		// and not by the branch's own message.
		auto fail = [&](const char *message) {
			if (error.empty())
				error = message;
			return std::nullopt;
		};
		std::string v;
		if (arg == "--headless" || arg == "--window" || arg == "--help" || arg == "-h" || arg == "--verbose") {
			if (inlineValue) {
				error = arg + " takes no value";
				return std::nullopt;
			}
			(arg == "--headless" ? options.headless : arg == "--window" ? options.window : arg == "--verbose" ? options.verbose : options.help) = true;
		} else if (arg == "--frames") {
			// The order of the tests matters: value fills v before ParseNumber reads it, and the
			// sign is checked last because "-5" is a valid int.
			if (!value(v) || !ParseNumber(v, options.frames) || options.frames < 0)
				return fail("--frames takes a whole number of 0 or more");
		} else if (arg == "--seed") {
			// The seed is unsigned, so ParseNumber itself refuses "-1" and anything above the
			// printed limit.
			if (!value(v) || !ParseNumber(v, options.seed))
				return fail("--seed takes a whole number from 0 to 18446744073709551615");
		} else if (arg == "--data-dir") {
			// "--data-dir=" yields an empty value. It is refused here and for the other folders
			// and files, because an empty string in these fields means that the option was not
			// given.
			if (!value(options.dataDir) || options.dataDir.empty())
				return fail("--data-dir takes a folder");
		} else if (arg == "--assets-dir") {
			if (!value(options.assetsDir) || options.assetsDir.empty())
				return fail("--assets-dir takes a folder");
		} else if (arg == "--matches") {
			if (!value(v) || !ParseNumber(v, options.matches) || options.matches < 1)
				return fail("--matches takes a whole number of 1 or more");
			options.matchesGiven = true;
		} else if (arg == "--mode") {
			// A missing value becomes no mode, which joins both failures in one test. PvP is
			// turned down explicitly, as the lobby's mode here is PvE or Endless.
			const std::optional<Game::GameMode> mode = value(v) ? Game::ModeOfOption(v) : std::nullopt;
			if (!mode || *mode == Game::GameMode::PvP)
				return fail("--mode takes pve or endless");
			options.mode = *mode;
		} else if (arg == "--player") {
			// "idle" passes without a preset. After a missing value v is still empty, so it cannot
			// be taken for idle.
			const std::optional<Sim::Skill> skill = value(v) ? Sim::Skill::Preset(v) : std::nullopt;
			if (!skill && v != "idle")
				return fail("--player takes auto, idle or a skill: perfect, expert, regular, novice");
			// With idle the skill keeps its earlier value ("perfect" by default), so autoPlayer
			// has to be read before skill.
			options.autoPlayer = v != "idle";
			if (skill)
				options.skill = skill->name;
			options.playerGiven = true;
		} else if (arg == "--screenshot-dir") {
			if (!value(options.screenshotDir) || options.screenshotDir.empty())
				return fail("--screenshot-dir takes a folder");
		} else if (arg == "--screenshot-every") {
			float every = 0;
			// The upper and lower bounds are negated together, which also refuses NaN.
			if (!value(v) || !ParseFloat(v, every) || !(every > 0 && every <= 3600))
				return fail("--screenshot-every takes game seconds above 0 and at most 3600");
			options.screenshotEvery = every;
		} else if (arg == "--pace") {
			if (!value(v) || (v != "real" && v != "fast"))
				return fail("--pace takes real or fast");
			options.realTime = v == "real";
		} else if (arg == "--safe-area") {
			if (!value(v) || !ParseInsets(v, options.safeArea))
				return fail("--safe-area takes TOP,BOTTOM[,LEFT,RIGHT] in window points (0 to 2000 each)");
		} else if (arg == "--window-size") {
			if (!value(v) || !ParseSize(v, options.windowWidth, options.windowHeight))
				return fail("--window-size takes WIDTHxHEIGHT in window points (100 to 8000 each)");
		} else if (arg == "--tour") {
			if (!value(options.tour) || options.tour.empty())
				return fail("--tour takes a folder");
		} else if (arg == "--language") {
			// The name is stored as typed; ParseName serves only as the check that it is known.
			if (!value(options.language) || !Game::LocalizationSystem::ParseName(options.language))
				return fail("--language takes English, Russian, French, German, Japanese, Korean or Portuguese");
		} else if (arg == "--script") {
			if (!value(options.script) || options.script.empty())
				return fail("--script takes a file");
		} else if (arg == "--record") {
			if (!value(options.record) || options.record.empty())
				return fail("--record takes a file");
		} else if (arg == "--replay") {
			if (!value(options.replay) || options.replay.empty())
				return fail("--replay takes a recording's file");
		} else if (arg == "--contact-sheet") {
			if (!value(options.contactSheet) || options.contactSheet.empty())
				return fail("--contact-sheet takes a PNG file");
		} else if (arg == "--ads") {
			if (!value(v) || (v != "available" && v != "none" && v != "capped" && v != "fail"))
				return fail("--ads takes available, none, capped or fail");
			options.ads = v;
		} else if (arg == "--frame-time") {
			// Both ends are allowed: "0.001" parses to the same float as MinFrameTime.
			if (!value(v) || !ParseFloat(v, options.frameTime) || !(options.frameTime >= MinFrameTime && options.frameTime <= MaxFrameTime))
				return fail("--frame-time takes seconds from 0.001 to 0.1");
		} else {
			error = "unknown option: " + arg;
			return std::nullopt;
		}
	}
	if (options.headless && options.window) {
		error = "--headless and --window exclude each other";
		return std::nullopt;
	}
	if (!options.replay.empty()) {
		// A replay plays as it was recorded: only where and how it is shown may be chosen.
		constexpr const char *fitting[] = {"--replay", "--data-dir", "--assets-dir", "--headless", "--window", "--window-size", "--verbose", "--screenshot-dir",
			"--screenshot-every"};
		// Goes through the options in the order given, so the error names the first that does not
		// fit: "--replay run.rec --seed 5" complains about --seed.
		for (const std::string &arg : given)
			if (std::find(std::begin(fitting), std::end(fitting), arg) == std::end(fitting)) {
				error = arg + " does not go with --replay (a replay plays as it was recorded)";
				return std::nullopt;
			}
	}
	if (!options.record.empty() && (!options.tour.empty() || !options.contactSheet.empty())) {
		error = "--record records a run, not --tour or --contact-sheet";
		return std::nullopt;
	}
	// True when exactly one of the two was given. An interval of 0 can only be the default, since
	// the branch above accepts nothing but values over 0.
	if (options.screenshotDir.empty() != (options.screenshotEvery <= 0)) {
		error = "--screenshot-dir and --screenshot-every go together";
		return std::nullopt;
	}
	return options;
}

std::string PlayOptions::Usage()
{
	// The folder and variable names come from GameIdentity, so the help follows a change there.
	// Ranges, defaults and accepted words are typed out below and must be changed together with
	// Parse and the field defaults.
	const std::string app = GameIdentity::AppName;
	const std::string variable = GameIdentity::DataDirVariable;
	// The text is laid out as it prints.
	// clang-format off
	return "Usage: orbit_runners [--headless | --window] [options]     (--option=value works as well as --option value)\n"
		   "  --headless          run without a window (the default when there is no display)\n"
		   "  --window            play in a window (the default when there is a display)\n"
		   "  --matches N         matches to play one after the other (default 1 headless; a window plays until closed)\n"
		   "  --mode MODE         pve (against bots, the default) or endless\n"
		   "  --player WHO        auto (the automatic player) or idle (nobody touches the screen); headless the\n"
		   "                      default is auto, in a window the person at the keyboard plays unless this is given;\n"
		   "                      a skill plays as the automatic player of that skill: perfect (the same as auto),\n"
		   "                      expert, regular or novice (later to notice, looser of hand, overlooks more)\n"
		   "  --script FILE       replay timed input from FILE instead of any player (one event a line:\n"
		   "                      SECONDS tap|press|move|release X Y, SECONDS back, SECONDS type TEXT)\n"
		   "  --record FILE       record the run into FILE (seed, saved data at the start, every frame's input, the\n"
		   "                      match lines and the saved data at the end), for a bug report\n"
		   "  --replay FILE       play a recorded run back (headless, or --window) and say whether it came out the same;\n"
		   "                      --data-dir DIR keeps the replay's saved data in DIR (an empty folder; default: a temporary one)\n"
		   "  --seed S            seed of the random source, 0 to 2^64-1 (default 1)\n"
		   "  --data-dir DIR      folder of the player's saved data (default: $" + variable + ", else\n"
		   "                      $XDG_DATA_HOME/" + app + ", else ~/.local/share/" + app + ")\n"
		   "  --assets-dir DIR    the game's data files (default: assets/ above, else beside the executable's folder)\n"
		   "  --ads HOW           rewarded videos: available (the default), none (no video loaded), capped, or fail\n"
		   "  --frame-time SEC    fixed frame time, 0.001 to 0.1 (default 1/60)\n"
		   "  --frames N          give up a match still undecided after N frames (default: after 900 s of game time)\n"
		   "  --verbose           print the whole debug log (analytics events, ...), not only warnings and errors\n"
		   "  --screenshot-dir DIR --screenshot-every SEC\n"
		   "                      in a window, write DIR/shot-NNNN.png every SEC seconds of game time\n"
		   "  --window-size WxH   the window's size in points (default 540x960), e.g. a phone's 390x844\n"
		   "  --language NAME     play in a language (English, Russian, French, German, Japanese, Korean, Portuguese);\n"
		   "                      it is kept as the settings' language panel keeps it\n"
		   "  --tour DIR          walk every screen instead of playing: one JSON line per screen with the controls\n"
		   "                      and texts that leave the screen or its safe area; in a window, DIR/NN-screen.png\n"
		   "  --pace real|fast    in a window, frames wait for real time (the default) or follow as fast as they draw\n"
		   "  --safe-area T,B[,L,R]  in a window, keep the interface clear of a notch and a home bar (window points)\n"
		   "  --contact-sheet FILE.png  draw every sprite of the atlases on one sheet and exit\n"
		   "\n"
		   "In a window: the mouse or a finger taps and holds, Space taps (hold to glide), Escape is back,\n"
		   "F11 or Alt+Enter toggles full screen, and closing the window quits as a phone does (results\n"
		   "banked, progress saved). The summary line then adds frame_ms_p50, frame_ms_p99, draw_calls_max.\n"
		   "\n"
		   "The progress (score, coins, characters) is saved in the data folder and carries over to the next\n"
		   "run, so the matches depend on the seed and on that folder: to replay a run, give the same seed and\n"
		   "the same --data-dir holding the same saved data (for instance a fresh folder each time).\n"
		   "Each match prints one JSON line; \"bonusText\" and \"scoreText\" are the results window's bonus and\n"
		   "score labels as shown, which are the doubled values (\"x10\" for a bonus of 5).\n"
		   "A replay prints the match lines and ends with {\"replay\":{\"same\":true,...}}, or false with the first frame where\n"
		   "the run parts from the recording.\n"
		   "Exit status: 0 played (a replay: the same); 1 could not start or could not save the progress (a replay: not the\n"
		   "same); 2 a bad option or a bad recording.\n";
	// clang-format on
}

}  // namespace App
