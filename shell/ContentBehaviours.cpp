#include "shell/ContentBehaviours.h"

#include "engine/ui/Image.h"
#include "shell/BackFader.h"

namespace Game {

ContentBehaviours::Set ContentBehaviours::Common()
{
	return {
		// A window's dimming backdrop: fades with its image.
		{"BackFader", [](Engine::Object &object) { object.AddComponent<BackFader>().back = object.GetComponent<Engine::Image>(); }},
	};
}

}  // namespace Game
