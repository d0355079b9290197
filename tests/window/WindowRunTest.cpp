// The game in a real window on a virtual display: a whole session played by the automatic player as
// fast as its frames draw, its frames read back and its sound mixed through the audio device's callback.
#include "platform/gl/ImageFile.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Picture {
	int width = 0, height = 0;
	Platform::Pixels rgba;
};

Picture Read(const fs::path &file)
{
	Picture p;
	std::string error;
	EXPECT_TRUE(Platform::ReadPng(file, p.width, p.height, p.rgba, error)) << error;
	return p;
}

// The share of pixels in a box (fractions of the picture, from the top left) that pass a test.
template <class Test>
double Share(const Picture &p, double x0, double y0, double x1, double y1, Test test)
{
	int hits = 0, all = 0;
	for (int y = static_cast<int>(y0 * p.height); y < static_cast<int>(y1 * p.height); ++y)
		for (int x = static_cast<int>(x0 * p.width); x < static_cast<int>(x1 * p.width); ++x) {
			const std::uint8_t *px = &p.rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4];
			hits += test(px[0], px[1], px[2]) ? 1 : 0;
			++all;
		}
	return all > 0 ? static_cast<double>(hits) / all : 0;
}

// How many different colours (to 4 bits a channel) a picture shows.
int Colours(const Picture &p)
{
	std::vector<bool> seen(4096);
	int count = 0;
	for (std::size_t i = 0; i + 3 < p.rgba.Size(); i += 4) {
		const int key = (p.rgba[i] >> 4) << 8 | (p.rgba[i + 1] >> 4) << 4 | (p.rgba[i + 2] >> 4);
		if (!seen[static_cast<std::size_t>(key)]) {
			seen[static_cast<std::size_t>(key)] = true;
			++count;
		}
	}
	return count;
}

bool Green(int r, int g, int b)
{
	return g > r + 30 && g > b + 30;
}
// The results window's deep blue panel.
bool PanelBlue(int r, int g, int b)
{
	return b > r + 25 && b > g + 10;
}

}  // namespace

TEST(WindowRun, AutomaticPlayerPlaysAMatchAndItsResultsWithPicturesAndSound)
{
	if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
		GTEST_FAIL() << "xvfb-run is missing (./test installs the xvfb package)";
	const fs::path out = fs::path(ORBIT_WINDOW_TEST_OUTPUT);
	fs::remove_all(out);
	fs::create_directories(out / "data");
	const fs::path shots = out / "screenshots";
	// The display's and the bus's system libraries keep a few blocks to the end under the leak checker;
	// the headless soak checks the game's own memory. Four drawing threads of the software GL: more
	// spend more processor time than they save beside the other tests.
	const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 LP_NUM_THREADS=4 '" +
		std::string(ORBIT_RUNNERS_EXE) + "' --window --pace fast --verbose --player auto --matches 1 --seed 4 --data-dir '" + (out / "data").string() +
		"' --screenshot-dir '" + shots.string() + "' --screenshot-every 2 >'" + (out / "stdout.txt").string() + "' 2>'" + (out / "stderr.txt").string() + "'";
	ASSERT_EQ(std::system(command.c_str()), 0) << "see " << (out / "stderr.txt");

	std::ifstream stdoutFile(out / "stdout.txt");
	std::vector<nlohmann::json> lines;
	for (std::string line; std::getline(stdoutFile, line);)
		lines.push_back(nlohmann::json::parse(line));
	ASSERT_EQ(lines.size(), 2u) << "one match line and the summary";
	EXPECT_TRUE(lines[0]["decided"].get<bool>());
	EXPECT_FALSE(lines[0]["finalScore"].is_null()) << "the results window was shown and continued";
	const nlohmann::json &summary = lines[1]["summary"];
	EXPECT_EQ(summary["matches"], 1);
	ASSERT_TRUE(summary.contains("frame_ms_p50") && summary.contains("frame_ms_p99") && summary.contains("draw_calls_max"));
	EXPECT_GT(summary["frame_ms_p50"].get<double>(), 0);
	EXPECT_GE(summary["draw_calls_max"].get<int>(), 1);
	EXPECT_LE(summary["draw_calls_max"].get<int>(), 10);

	// The sound device was fed: the loudest mixed sample is well above silence.
	std::stringstream errors;
	errors << std::ifstream(out / "stderr.txt").rdbuf();
	std::smatch peak;
	const std::string log = errors.str();
	ASSERT_TRUE(std::regex_search(log, peak, std::regex("loudest mixed sample ([0-9.]+)"))) << log;
	EXPECT_GT(std::stod(peak[1]), 0.05);

	// Pictures: every one drawn (many colours), a match with its green planet a little below the
	// middle, and the results window's blue panel on one of them (the run ends back in the lobby).
	std::vector<fs::path> files;
	for (const auto &entry : fs::directory_iterator(shots))
		files.push_back(entry.path());
	std::sort(files.begin(), files.end());
	ASSERT_GE(files.size(), 10u);
	bool sawMatch = false;
	bool sawResults = false;
	for (const fs::path &file : files) {
		const Picture p = Read(file);
		ASSERT_EQ(p.width, 540) << file;
		ASSERT_EQ(p.height, 960) << file;
		EXPECT_GT(Colours(p), 40) << file << " looks blank";
		sawMatch = sawMatch || Share(p, 0.32, 0.47, 0.68, 0.66, Green) > 0.3;
		sawResults = sawResults || Share(p, 0.2, 0.3, 0.8, 0.8, PanelBlue) > 0.3;
	}
	EXPECT_TRUE(sawMatch) << "no picture shows the planet";
	EXPECT_TRUE(sawResults) << "no picture shows the results window";
	std::printf("Screenshots kept in %s\n", shots.string().c_str());
}

TEST(WindowRun, APersonsWindowWaitsInTheLobbyAndQuitsLikeAPhone)
{
	if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
		GTEST_FAIL() << "xvfb-run is missing (./test installs the xvfb package)";
	const fs::path out = fs::path(std::string(ORBIT_WINDOW_TEST_OUTPUT) + "-lobby");
	fs::remove_all(out);
	fs::create_directories(out / "data");
	const fs::path shots = out / "screenshots";
	// Nobody touches the window; once it has shown the lobby for three seconds it is told to quit (SDL
	// hears the interrupt as the window's close), as a person closing it would.
	const fs::path lobby = shots / "shot-0003.png";
	const fs::path script = out / "run.sh";
	// The game takes the script's process (a job started in the background would ignore the interrupt);
	// a watcher beside it sends the interrupt once the third screenshot is there, or after a minute.
	std::ofstream(script) << "(n=0; while [ ! -e '" << lobby.string() << "' ] && [ $n -lt 1200 ]; do sleep 0.05; n=$((n + 1)); done; kill -INT $$) &\n"
						  << "exec '" << ORBIT_RUNNERS_EXE << "' --window --seed 4 --data-dir '" << (out / "data").string() << "' --screenshot-dir '" << shots.string()
						  << "' --screenshot-every 1 >'" << (out / "stdout.txt").string() << "' 2>'" << (out / "stderr.txt").string() << "'\n";
	const std::string command = "xvfb-run -a -s '-screen 0 1280x1024x24' env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 sh '" + script.string() + "'";
	const int status = std::system(command.c_str());
	ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the run should last until told to quit, then end; see " << (out / "stderr.txt");

	std::ifstream stdoutFile(out / "stdout.txt");
	std::string last;
	for (std::string line; std::getline(stdoutFile, line);)
		last = line;
	const nlohmann::json summary = nlohmann::json::parse(last)["summary"];
	EXPECT_EQ(summary["matches"], 0) << "no match was started";
	EXPECT_TRUE(summary.contains("frame_ms_p99"));
	EXPECT_TRUE(fs::exists(out / "data" / "SettingsData.json")) << "the progress is saved on quit";

	// The lobby: the green play button at the bottom and the blue sky above the character.
	ASSERT_TRUE(fs::exists(lobby));
	const Picture p = Read(lobby);
	EXPECT_GT(Share(p, 0.3, 0.84, 0.7, 0.91, Green), 0.6) << lobby << ": no play button";
	EXPECT_GT(Share(p, 0.05, 0.22, 0.95, 0.3, PanelBlue), 0.6) << lobby << ": no sky";
}

TEST(WindowRun, ContactSheetShowsEveryAtlasPage)
{
	if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
		GTEST_FAIL() << "xvfb-run is missing (./test installs the xvfb package)";
	const fs::path sheet = fs::path(std::string(ORBIT_WINDOW_TEST_OUTPUT) + "-contact-sheet.png");
	fs::remove(sheet);
	const std::string command = "xvfb-run -a env ASAN_OPTIONS=detect_leaks=0 '" + std::string(ORBIT_RUNNERS_EXE) + "' --contact-sheet '" + sheet.string() + "'";
	ASSERT_EQ(std::system(command.c_str()), 0);
	const Picture p = Read(sheet);
	EXPECT_EQ(p.width, 1600);
	// Hundreds of sprites over several pages: far taller than wide, and colourful.
	EXPECT_GT(p.height, 3 * p.width);
	EXPECT_GT(Colours(p), 1000);
	// The flags' page is there: red and white stripes somewhere.
	EXPECT_GT(Share(p, 0, 0, 1, 1, [](int r, int g, int b) { return r > 180 && g < 60 && b < 60; }), 0.001);
}
