/*
 * Passes one engine through a fixed run of registration calls; their sequence is the build order,
 * so a new scene's line must go where its place belongs.
 */
#include "scenes/game_scenes.h"

#include "platform/core/engine.h"
#include "scenes/scene_registrations.h"

namespace scenes {

void register_game_scenes(engine::Engine& engine) {
  register_start_up_scene(engine);  // first: the start-up scene of the build
  register_loading_scene(engine);
  register_cut_scene(engine);
  register_main_menu_scene(engine);
  register_construction_scene_01(engine);
  register_construction_scene_02(engine);
  register_construction_scene_04(engine);
  register_construction_scene_05(engine);
  register_destruction_scene_01(engine);
  register_destruction_scene_02(engine);
  register_destruction_scene_03(engine);
  register_destruction_scene_04(engine);
  register_destruction_scene_05(engine);
  // An object template, not a scene: its builder fills the root object it is handed.
  register_internet_panel(engine);
}

}  // namespace scenes
