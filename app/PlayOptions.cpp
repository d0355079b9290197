#include "app/PlayOptions.h"

#include <charconv>

namespace App {

namespace {
template <class T>
bool ParseNumber(const std::string &text, T &out)
{
	const char *end = text.data() + text.size();
	auto [ptr, ec] = std::from_chars(text.data(), end, out);
	return ec == std::errc() && ptr == end;
}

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
}  // namespace

std::optional<PlayOptions> PlayOptions::Parse(const std::vector<std::string> &args, std::string &error)
{
	PlayOptions options;
	for (std::size_t i = 0; i < args.size(); ++i) {
		const std::string &arg = args[i];
		auto value = [&](std::string &out) {
			if (i + 1 >= args.size()) {
				error = arg + " needs a value";
				return false;
			}
			out = args[++i];
			return true;
		};
		std::string v;
		if (arg == "--headless") {
			options.headless = true;
		} else if (arg == "--help" || arg == "-h") {
			options.help = true;
		} else if (arg == "--frames") {
			if (!value(v) || !ParseNumber(v, options.frames) || options.frames < 0)
				return error.empty() ? (error = "--frames takes a whole number of 0 or more", std::nullopt) : std::nullopt;
		} else if (arg == "--seed") {
			if (!value(v) || !ParseNumber(v, options.seed))
				return error.empty() ? (error = "--seed takes a whole number", std::nullopt) : std::nullopt;
		} else if (arg == "--data-dir") {
			if (!value(options.dataDir) || options.dataDir.empty())
				return error.empty() ? (error = "--data-dir takes a folder", std::nullopt) : std::nullopt;
		} else if (arg == "--matches") {
			if (!value(v) || !ParseNumber(v, options.matches) || options.matches < 1)
				return error.empty() ? (error = "--matches takes a whole number of 1 or more", std::nullopt) : std::nullopt;
		} else if (arg == "--mode") {
			if (!value(v) || (v != "pve" && v != "endless"))
				return error.empty() ? (error = "--mode takes pve or endless", std::nullopt) : std::nullopt;
			options.mode = v == "pve" ? 0 : 1;
		} else if (arg == "--player") {
			if (!value(v) || (v != "auto" && v != "idle"))
				return error.empty() ? (error = "--player takes auto or idle", std::nullopt) : std::nullopt;
			options.autoPlayer = v == "auto";
		} else if (arg == "--frame-time") {
			if (!value(v) || !ParseFloat(v, options.frameTime) || !(options.frameTime > 0 && options.frameTime <= 1))
				return error.empty() ? (error = "--frame-time takes seconds above 0 and at most 1", std::nullopt) : std::nullopt;
		} else {
			error = "unknown option: " + arg;
			return std::nullopt;
		}
	}
	return options;
}

std::string PlayOptions::Usage()
{
	return "Usage: orbit_runners [--headless] [options]\n"
		   "  --headless          run without a window\n"
		   "  --matches N         matches to play one after the other (default 1)\n"
		   "  --mode MODE         pve (against bots, the default) or endless\n"
		   "  --player WHO        auto (the automatic player, the default) or idle (nobody touches the screen)\n"
		   "  --seed S            seed of the random source (default 1): the same seed plays the same matches\n"
		   "  --data-dir DIR      folder of the player's saved data (loaded and saved as the game does)\n"
		   "  --frame-time SEC    fixed frame time of a headless run (default 1/60)\n"
		   "  --frames N          give up a match still undecided after N frames (default: after 900 s of game time)\n";
}

}  // namespace App
