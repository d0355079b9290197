#pragma once

#include <memory>
#include <string>
#include <vector>

namespace Engine {

class ContentNode;

// Art data: how an object changes over a clip's normalised time (0 to 1).
struct AnimationClip {
	enum class Property { PositionX, PositionY, PositionZ, ScaleX, ScaleY, ScaleZ, UniformScale, RotationZ, Alpha, Sprite };

	// One key: a normalised time and the value (or sprite name) reached there.
	struct Key {
		float time = 0;
		float value = 0;
		std::string sprite;
	};

	// One changing property of the object, or of a child found by a path like "Body/Wing".
	struct Track {
		Property property = Property::UniformScale;
		std::string path;
		std::vector<Key> keys;
	};

	std::string name;
	// Length in seconds at speed 1.
	float length = 1;
	bool loop = false;
	float speed = 1;
	std::vector<Track> tracks;

	// A clip from its content record: {"name", "length", "loop", "speed", "tracks": [{"property",
	// "path", "keys": [[time, value or sprite name], ...]}]}; throws a ContentError on a bad field.
	static std::shared_ptr<const AnimationClip> Read(const ContentNode &record);
};

using AnimationClipRef = std::shared_ptr<const AnimationClip>;

}  // namespace Engine
