#pragma once

#include "engine/Component.h"

namespace Game {

// Marks the load screen that the scene loader leaves over a scene it activated; the match removes
// it (with its parent object) once it has set itself up.
class LoadingScreen : public Engine::Component {};

}  // namespace Game
