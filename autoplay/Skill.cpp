#include "autoplay/Skill.h"

namespace Sim {

namespace {
// A person's simple reaction to something seen is about a quarter of a second, slower when several
// things move at once; the hand's timing strays by tens of milliseconds, more for a beginner, who
// also looks less far ahead and overlooks more.
Skill Make(const char *name, float perception, float motor, float jitter, float horizon, float margin, float miss)
{
	Skill skill;
	skill.name = name;
	skill.perceptionDelay = perception;
	skill.motorDelay = motor;
	skill.timingJitter = jitter;
	skill.horizon = horizon;
	skill.margin = margin;
	skill.missChance = miss;
	skill.ownStream = true;
	return skill;
}
}  // namespace

std::optional<Skill> Skill::Preset(std::string_view name)
{
	if (name == "perfect" || name == "auto")
		return Skill{};
	if (name == "expert")
		return Make("expert", 0.25f, 0.1f, 0.04f, 2.0f, 0.1f, 0.03f);
	if (name == "regular")
		return Make("regular", 0.35f, 0.12f, 0.07f, 1.6f, 0.08f, 0.1f);
	if (name == "novice")
		return Make("novice", 0.5f, 0.15f, 0.12f, 1.2f, 0.05f, 0.25f);
	return std::nullopt;
}

const std::vector<std::string> &Skill::PresetNames()
{
	static const std::vector<std::string> names{"perfect", "expert", "regular", "novice"};
	return names;
}

}  // namespace Sim
