#pragma once

namespace Engine {
class World;
}

namespace Game {

// Registers everything the game builds in a world, once: the match's templates, the match screen's,
// the results', the collection's and the lobby's windows, the "Game" scene with its match screen and
// the "Lobby" scene. The executables, the browser's main, the session and the whole-game tests and
// benchmarks call it; a test of one layer may register that layer's content alone.
void Install(Engine::World &world);

}  // namespace Game
