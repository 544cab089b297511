/*
 * Keeps the campaign's position in stored progression keys, so the functions pass state to later
 * scenes through storage rather than through objects. In construction mode the position is moved
 * first and the truck chosen from the new position; reversing the two would choose the truck of
 * the level just left. The returned name is the scene to open next.
 */
#include "missions/destruction/destruction_level_chain.h"

#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"

namespace destruction_chain {

namespace {

bool flow_switch_on() { return progression::read_int("Keldro_Flow") == 1; }

void select_construction_truck() {
  const std::string position = progression::read_string(progression::Next_Scene_Automatically);
  // A position with no construction truck leaves the earlier selection in place.
  if (const auto truck = progression::construction_truck_for(position))
    progression::write_int(progression::Selected_Construction_Truck, *truck);
}

}  // namespace

void mark_finished(int scene, const std::vector<int>& level_keys) {
  progression::write_int(progression::destruction_skip_flag(scene), 1);
  for (int level : level_keys) progression::write_int(progression::destruction_mission_level_threshold(level), 0);
  // After scene 5 a counter of 3 becomes 5, while a higher one stays, so replaying an early scene
  // locks nothing again.
  progression::raise_to_at_least(progression::Video_Counter_to_Unlock_Destruction, scene);
}

void walk_level_list(const std::vector<engine::Sprite>& levels, bool also_next_scene) {
  std::size_t i = 0;
  while (i < levels.size()) {
    if (progression::read_string(progression::Next_Scene_Automatically) != levels[i].name) {
      ++i;
      continue;
    }
    const std::string next = i + 1 < levels.size() ? levels[i + 1].name : "MainMenu";
    progression::write_string(progression::Next_Scene_Automatically, next);
    if (also_next_scene) progression::write_string(progression::Next_Scene, next);
    // Steps over the entry just stored, which would otherwise match at once and move on again.
    // With A, B, C and A stored, the walk ends on B. A later duplicate of B would still match and
    // advance it; an empty list changes nothing.
    i += 2;
  }
}

std::string after_demolition_arm(const std::vector<engine::Sprite>& Construction_Images) {
  if (AdsIdsDef::Is_Construction) {
    walk_level_list(Construction_Images, false);
    select_construction_truck();
  }
  const bool alternative = flow_switch_on();
  // Written in either mode, after any construction bookkeeping.
  progression::write_int(progression::Selected_Destruction_Truck, alternative ? 2 : 1);
  return alternative ? "Assembling" : "Washing";
}

std::string after_bush_clearing(const std::vector<engine::Sprite>& Construction_Images) {
  // Construction is tested first, so with both flags set the destruction branch does not run.
  if (AdsIdsDef::Is_Construction) {
    walk_level_list(Construction_Images, true);
    select_construction_truck();
  } else if (AdsIdsDef::Is_Destruction) {
    progression::write_string(progression::Next_Scene, "Destruction Scene 05");
    progression::write_string(progression::Next_Scene_Automatically, "Destruction Scene 05");
    progression::write_int(progression::Selected_Destruction_Truck, 4);
  }
  // The reverse of after_demolition_arm, where the switch at 1 leads to "Assembling".
  return flow_switch_on() ? "Washing" : "Assembling";
}

}  // namespace destruction_chain
