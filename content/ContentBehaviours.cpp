#include "content/ContentBehaviours.h"

#include "content/BackFader.h"
#include "engine/ui/Image.h"

namespace Game {

ContentBehaviours::Set ContentBehaviours::Common()
{
	return {
		// A window's dimming backdrop: fades with its image.
		{"BackFader", [](Engine::Object &object) { object.AddComponent<BackFader>().back = object.GetComponent<Engine::Image>(); }},
	};
}

}  // namespace Game
