#include "game/ContentBehaviours.h"

#include "engine/Object.h"
#include "engine/ui/Image.h"
#include "shell/BackFader.h"

namespace Game {

namespace {
template <class T>
ContentBehaviours::Add Adds()
{
	return [](Engine::Object &object) { object.AddComponent<T>(); };
}
}  // namespace

std::map<std::string, ContentBehaviours::Add, std::less<>> ContentBehaviours::All()
{
	return {
		// A window's dimming backdrop: fades with its image.
		{"BackFader", [](Engine::Object &object) { object.AddComponent<BackFader>().back = object.GetComponent<Engine::Image>(); }},
	};
}

}  // namespace Game
