#pragma once
// Scene data that the two shredder-and-loader scenes share: the scrolling layers, the shredder with its
// turning blades and wheels and the collector at its mouth, a row of debris on its way, the loader, the
// drop-side truck, and their particle systems and sounds. No game logic.
#include <string>

#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"
#include "missions/destruction/shredder_mission.h"
#include "platform/core/game_object.h"

namespace shredder_scene_kit {

inline constexpr float kGroundY = -300;

struct ShredderRig {
  scenes::MissionRig frame;
  engine::GameObject* play_layer = nullptr;  // Holder_Object: the machines, the debris and the piles
};

// Builds the shared part of a shredder scene around `mission` and sets its fields; the scene adds its
// piles, its own particle systems and prompts. `debris` items lie in a row on the shredder's way.
ShredderRig build_shredder_rig(engine::Engine& e, ShredderMission& mission, int debris, const std::string& debris_name);
// A pile of shredded material at its starting scale, on the play layer.
engine::GameObject& pile(engine::Engine& e, const ShredderRig& rig, const std::string& name, float x, float start_scale);

}  // namespace shredder_scene_kit
