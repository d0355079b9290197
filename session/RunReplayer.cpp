/*
 * Drives a world from a recording through the frame tap and checks what comes out. BeginFrame
 * overwrites each frame's seconds, input and screen with the recorded ones; MatchLine and
 * CheckMissing compare as the run goes, and Finish settles the rest before Verdict reports. They
 * all go through Differ, which keeps the first difference it is given and ignores later ones, so
 * the order of the checks decides what is reported.
 */
#include "session/RunReplayer.h"

#include "engine/Clock.h"
#include "engine/World.h"
#include "engine/render/Screen.h"

#include <nlohmann/json.hpp>

namespace Sim {

using Json = nlohmann::ordered_json;

// The recording is held by reference, not copied, so it must outlive the replayer, as must the
// world.
RunReplayer::RunReplayer(Engine::World &world, const Recording &recording) : world(world), recording(recording), seconds(recording.header.frameTime)
{
	world.GetClock().SetFixed(Engine::LocalDateTime{recording.header.clockTicks, recording.header.clockOffsetMinutes});
	for (const Recording::Frame &frame : recording.frames)
		for (const auto &[name, value] : frame.signals)
			signalFrames[name][frame.frame] = value;
	world.SetFrameTap(this);
}

RunReplayer::~RunReplayer()
{
	world.SetFrameTap(nullptr);
}

bool RunReplayer::Done() const
{
	return world.GetTime().frameCount >= recording.end.frames;
}

// With a signal listed as 1 on frame 10 and 0 on frame 20, afterFrame 9 looks past frame 10 and
// steps back to 1; afterFrame 8 finds nothing earlier and gives the fallback; afterFrame 19 gives
// 0.
int RunReplayer::SignalValue(const std::string &name, std::uint64_t afterFrame, int fallback) const
{
	const auto frames = signalFrames.find(name);
	if (frames == signalFrames.end())
		return fallback;
	// A signal given between this frame and the next is listed with the next.
	const auto after = frames->second.upper_bound(afterFrame + 1);
	return after == frames->second.begin() ? fallback : std::prev(after)->second;
}

void RunReplayer::BeginFrame(Engine::World &, std::uint64_t frame, float &realSeconds, std::vector<Engine::InputEvent> &input)
{
	input.clear();
	// The cursor moves only on an exact frame number, so the listed frames must be in ascending
	// order and each must be reached; an entry that is passed over would hold back all later ones.
	if (nextFrame < recording.frames.size() && recording.frames[nextFrame].frame == frame) {
		const Recording::Frame &entry = recording.frames[nextFrame++];
		seconds = entry.seconds;
		input = entry.input;
		if (entry.screen)
			screen = entry.screen;
		if (signalHandler)
			for (const auto &[name, value] : entry.signals)
				signalHandler(name, value);
	}
	// A frame that is not listed runs with the seconds of the last listed one, or the header's
	// frame time before any.
	realSeconds = seconds;
	world.GetClock().Advance(realSeconds);
	// The recorded screen, whatever a window around the replay says.
	if (screen) {
		Engine::Screen &now = world.GetScreen();
		now.SetSize(screen->width, screen->height);
		now.SetDpi(screen->dpi);
		if (screen->safeArea)
			now.SetSafeArea(*screen->safeArea);
		else
			now.ClearSafeArea();
	}
}

void RunReplayer::Differ(std::uint64_t frame, std::string what, std::string recorded, std::string replayed, int match)
{
	if (difference)
		return;
	difference = Difference{frame, match, std::move(what), std::move(recorded), std::move(replayed)};
}

void RunReplayer::MatchLine(const std::string &line)
{
	const std::uint64_t frame = world.GetTime().frameCount;
	// Counted from 1, because 0 marks a difference that belongs to no match.
	const int match = static_cast<int>(++matchesSeen);
	if (matchesSeen > recording.end.matches.size()) {
		Differ(frame, "a match the recording does not have", "", line, match);
		return;
	}
	const Recording::MatchLine &recorded = recording.end.matches[matchesSeen - 1];
	// Parsing without exceptions lets a malformed line become a discarded value instead of ending
	// the replay, and comparing parsed values ignores spacing.
	const Json was = Json::parse(recorded.line, nullptr, false), is = Json::parse(line, nullptr, false);
	if (was == is && recorded.frame == frame)
		return;
	// Name the first field that parts, or the frame the line came on.
	std::string what = "the match line's frame";
	std::string recordedValue = std::to_string(recorded.frame), replayedValue = std::to_string(frame);
	if (was.is_object() && is.is_object())
		for (const auto &[key, value] : was.items())
			if (!is.contains(key) || is[key] != value) {
				what = key;
				recordedValue = value.dump();
				replayedValue = is.contains(key) ? is[key].dump() : "(none)";
				break;
			}
	// The earlier frame is where the runs parted: a line recorded on frame 100 but replayed on 120
	// is reported at 100.
	Differ(std::min(frame, recorded.frame), what, recordedValue, replayedValue, match);
}

void RunReplayer::CheckMissing()
{
	// A line recorded on the current frame may still arrive, so one due on frame 50 is missing
	// only from frame 51 on.
	const std::uint64_t frame = world.GetTime().frameCount;
	if (matchesSeen < recording.end.matches.size() && recording.end.matches[matchesSeen].frame < frame)
		Differ(recording.end.matches[matchesSeen].frame, "a match the replay does not have", recording.end.matches[matchesSeen].line, "",
			static_cast<int>(matchesSeen + 1));
}

// The saved data's hash comes last because an early end or a missing match says more about the
// cause, and Differ keeps whichever comes first.
void RunReplayer::Finish(const std::string &savedDataHash)
{
	const std::uint64_t frame = world.GetTime().frameCount;
	if (frame < recording.end.frames)
		Differ(frame, "the run ended before the recording's end", std::to_string(recording.end.frames), std::to_string(frame), 0);
	if (matchesSeen < recording.end.matches.size())
		Differ(recording.end.matches[matchesSeen].frame, "a match the replay does not have", recording.end.matches[matchesSeen].line, "",
			static_cast<int>(matchesSeen + 1));
	if (savedDataHash != recording.end.savedDataHash)
		Differ(frame, "savedDataHash", recording.end.savedDataHash, savedDataHash, 0);
}

std::string RunReplayer::Verdict() const
{
	Json replay;
	replay["same"] = !difference;
	if (difference) {
		replay["frame"] = difference->frame;
		if (difference->match > 0)
			replay["match"] = difference->match;
		replay["what"] = difference->what;
		replay["recorded"] = difference->recorded;
		replay["replayed"] = difference->replayed;
	} else {
		replay["frames"] = recording.end.frames;
		replay["matches"] = matchesSeen;
		replay["savedDataHash"] = recording.end.savedDataHash;
	}
	// Written on one line; invalid UTF-8 is replaced, where the default handler would throw.
	return Json{{"replay", replay}}.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace Sim
