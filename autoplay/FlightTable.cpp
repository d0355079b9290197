#include "autoplay/FlightTable.h"

#include "engine/Math.h"
#include "game/match/JumpModel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Sim {

using Game::JumpModel;

namespace {
// No curve of a sane runner takes this many frames; a broken one stops here.
constexpr int MostSteps = 2000;
}  // namespace

FlightTable::FlightTable(float frameTime, Runner runner)
{
	// The runner's routines step once per frame at the frame's end, and once more in the frame they
	// start in: the first frame of a rise or a fall shows two steps.
	const float dt = frameTime;
	JumpModel::Curve up = JumpModel::RiseStart();
	for (int step = 0; step < MostSteps; ++step) {
		up = JumpModel::StepRise(up, dt, runner.speed, runner.jumpHeight);
		if (step > 0)
			rise.push_back(Engine::Lerp(0.0f, JumpModel::Top, JumpModel::Share(up.progress)));
		if (up.progress >= 1)
			break;
	}
	// The pause at the top, counted from the last step of the rise to the first frame of the fall.
	pauseFrames = static_cast<int>(std::ceil(JumpModel::TopPause / dt - 1e-3f));
	auto fall = [&](float slow, std::vector<float> &out, bool heights) {
		JumpModel::Curve down = JumpModel::FallStart(1);
		float height = JumpModel::Top;
		for (int step = 0; !JumpModel::Landed(height, 0) && step < MostSteps; ++step) {
			down = JumpModel::StepFall(down, dt, runner.speed, slow, runner.jumpHeight);
			height = Engine::Lerp(JumpModel::Top, 0.0f, JumpModel::Share(down.progress));
			if (step > 0)
				out.push_back(heights ? height : down.progress);
		}
	};
	fall(runner.glideFactor, glide, true);
	fall(runner.dropFactor, drop, false);

	// Every flight the player can make, by the frame it lets go: heights until the landing.
	const int longest = HoldToGround();
	const int glideStart = GlideStart();
	flights.assign(static_cast<std::size_t>(longest) + 1, {});
	for (int r = 0; r <= longest; ++r) {
		std::vector<float> &flight = flights[static_cast<std::size_t>(r)];
		flight.reserve(rise.size() + static_cast<std::size_t>(pauseFrames) + glide.size() + drop.size());
		flight.assign(rise.begin(), rise.end());
		flight.insert(flight.end(), static_cast<std::size_t>(pauseFrames), JumpModel::Top);
		const int held = std::clamp(r - glideStart, 0, static_cast<int>(glide.size()));
		flight.insert(flight.end(), glide.begin(), glide.begin() + held);
		const float from = held > 0 ? glide[static_cast<std::size_t>(held - 1)] : JumpModel::Top;
		if (held == static_cast<int>(glide.size()) || JumpModel::Landed(from, 0))
			continue;
		// A fast drop's progress does not depend on where it starts. The frame that comes within the
		// landing margin still shows; the next one is on the ground.
		for (float progress : drop) {
			const float y = Engine::Lerp(from, 0.0f, JumpModel::Share(progress));
			if (y <= 0)
				break;
			flight.push_back(y);
			if (JumpModel::Landed(y, 0))
				break;
		}
	}
}

const std::vector<float> &FlightTable::Flight(int releaseAfter) const
{
	return flights[static_cast<std::size_t>(std::clamp(releaseAfter, 0, static_cast<int>(flights.size()) - 1))];
}

float FlightTable::Height(int j, int releaseAfter) const
{
	if (j < 0)
		return 0;
	const std::vector<float> &flight = Flight(releaseAfter);
	return static_cast<std::size_t>(j) < flight.size() ? flight[static_cast<std::size_t>(j)] : 0.0f;
}

int FlightTable::Landing(int releaseAfter) const
{
	return static_cast<int>(Flight(releaseAfter).size());
}

}  // namespace Sim
