#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Sim {

// How well the automatic player plays a match: how late it notices a threat, how slow and how loose its
// hand is, how far ahead it looks and how many threats slip past its attention. The default is the
// player as it always played ("perfect": it never overlooks a threat).
struct Skill {
	// The preset's name as --player takes it.
	std::string name = "perfect";
	// Seconds before a newly appeared threat is noticed.
	float perceptionDelay = 0.2f;
	// Seconds between deciding to press or release and the hand doing it.
	float motorDelay = 0.1f;
	// Largest error of the hand's timing, in seconds either way.
	float timingJitter = 0.02f;
	// How far ahead the player looks, in seconds.
	float horizon = 2.2f;
	// Extra room the player keeps from every threat, in world units.
	float margin = 0.1f;
	// Chance that a threat is never noticed at all (a lapse of attention), drawn once per threat.
	float missChance = 0;
	// Whether the player's draws come from a stream of its own seeded from the run's seed (the presets
	// other than perfect), so that a skill's lapses never shift the match's own draws; the perfect
	// player draws its timing from the world's source, as it always did.
	bool ownStream = false;

	// The preset of a name: "perfect" (also "auto"), "expert", "regular" or "novice"; nothing for another.
	static std::optional<Skill> Preset(std::string_view name);
	// The presets' names, from the best player down.
	static const std::vector<std::string> &PresetNames();
};

}  // namespace Sim
