/*
 * Logs a listener's failure as an error, or drops it without a current world.
 */
#include "engine/ui/UiEvent.h"

#include "engine/Log.h"
#include "engine/World.h"

namespace Engine {

void ReportListenerFailure(const char *what)
{
	if (World::HasCurrent())
		World::Current().GetLog().Error(std::string("A listener failed: ") + what);
}

}  // namespace Engine
