#include "scenes/game_scenes.h"

#include "platform/core/engine.h"

namespace scenes {

void register_game_scenes(engine::Engine& engine) {
  // The start-up scene comes first in the build; its holders are added as the game grows.
  engine.scenes().register_scene("StartUp", [](engine::Engine&) {});
  void register_loading_scene(engine::Engine&); register_loading_scene(engine);  // scenes/loading_scene.cpp
}

}  // namespace scenes
