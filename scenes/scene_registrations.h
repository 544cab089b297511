#pragma once
// One registration per scene file of this folder.

namespace engine {
class Engine;
}

namespace scenes {

void register_start_up_scene(engine::Engine& engine);  // start_up_scene.cpp
void register_loading_scene(engine::Engine& engine);   // loading_scene.cpp
void register_cut_scene(engine::Engine& engine);       // cut_scene.cpp
void register_main_menu_scene(engine::Engine& engine);  // main_menu_scene.cpp
void register_construction_scene_01(engine::Engine& engine);  // construction_scene_01.cpp
void register_construction_scene_02(engine::Engine& engine);  // construction_scene_02.cpp
void register_construction_scene_04(engine::Engine& engine);  // construction_scene_04.cpp
void register_construction_scene_05(engine::Engine& engine);  // construction_scene_05.cpp
void register_destruction_scene_01(engine::Engine& engine);  // destruction_scene_01.cpp
void register_destruction_scene_02(engine::Engine& engine);  // destruction_scene_02.cpp
void register_destruction_scene_03(engine::Engine& engine);  // destruction_scene_03.cpp
void register_destruction_scene_04(engine::Engine& engine);  // destruction_scene_04.cpp
void register_destruction_scene_05(engine::Engine& engine);  // destruction_scene_05.cpp
void register_internet_panel(engine::Engine& engine);  // internet_panel.cpp (template "Prefabs/InternetPanel")

}  // namespace scenes
