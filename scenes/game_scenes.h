#pragma once

namespace engine {
class Engine;
}

namespace scenes {

// Registers every scene of the game, in build order (the start-up scene first), and the stored
// object templates they instantiate.
void register_game_scenes(engine::Engine& engine);

}  // namespace scenes
