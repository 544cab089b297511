#include "scenes/game_scenes.h"

#include "platform/core/engine.h"

namespace scenes {

void register_game_scenes(engine::Engine& engine) {
  // The start-up scene comes first in the build; its holders are added as the game grows.
  engine.scenes().register_scene("StartUp", [](engine::Engine&) {});
}

}  // namespace scenes
