/*
 * Builds a clip from a content record, checking values as they are read so that a bad one fails at
 * the node that holds it. The finished clip is handed out shared and const, so several players can
 * hold the same one. Sampling a track relies on the key order enforced here.
 */
#include "engine/AnimationClip.h"

#include "engine/content/ContentNode.h"

#include <array>
#include <utility>

namespace Engine {

namespace {
using Property = AnimationClip::Property;

constexpr std::array<std::pair<const char *, Property>, 10> PropertyNames{{
	{"PositionX", Property::PositionX},
	{"PositionY", Property::PositionY},
	{"PositionZ", Property::PositionZ},
	{"ScaleX", Property::ScaleX},
	{"ScaleY", Property::ScaleY},
	{"ScaleZ", Property::ScaleZ},
	{"UniformScale", Property::UniformScale},
	{"RotationZ", Property::RotationZ},
	{"Alpha", Property::Alpha},
	{"Sprite", Property::Sprite},
}};

}  // namespace

std::shared_ptr<const AnimationClip> AnimationClip::Read(const ContentNode &record)
{
	auto clip = std::make_shared<AnimationClip>();
	clip->name = record["name"].String();
	if (clip->name.empty())
		record["name"].Fail("a clip needs a name");
	clip->length = record["length"].Number();
	if (clip->length <= 0)
		record["length"].Fail("must be above 0 seconds");
	clip->loop = record.Bool("loop", false);
	clip->speed = record.Number("speed", 1);
	for (const ContentNode &node : record["tracks"].Items()) {
		Track track;
		track.property = node["property"].OneOf(PropertyNames);
		track.path = node.String("path", "");
		// Lies below the allowed range, so the first key is held only to 0 to 1.
		float last = -1;
		for (const ContentNode &keyNode : node["keys"].Items()) {
			const auto pair = keyNode.Items();
			if (pair.size() != 2)
				keyNode.Fail("expected [time, value]");
			Key key;
			key.time = pair[0].Number();
			// Equal times pass, which lets a track jump: [0.5, 1] then [0.5, 3] gives 1 at 0.5 and
			// heads on from 3 just after.
			if (key.time < 0 || key.time > 1 || key.time < last)
				pair[0].Fail("key times run from 0 to 1 in order");
			last = key.time;
			if (track.property == Property::Sprite)
				key.sprite = pair[1].String();
			else
				key.value = pair[1].Number();
			track.keys.push_back(std::move(key));
		}
		if (track.keys.empty())
			node["keys"].Fail("a track needs at least one key");
		clip->tracks.push_back(std::move(track));
	}
	return clip;
}

}  // namespace Engine
