/*
 * Advances the stored level position along a list of sprite names and derives the stored truck
 * from the result. The position is kept in the progression store, so a new position must be
 * written before store_truck_of_position() reads it back.
 */
#include "missions/construction/level_list.h"

#include <string>

#include "platform/core/facades.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace level_list {

void walk(const std::vector<Sprite>& Construction_Images) {
  for (std::size_t i = 0; i < Construction_Images.size(); ++i) {
    const std::string position = progression::read_string(progression::Next_Scene_Automatically);
    Debug::log("Next_Scene_Automatically 11= " + position);
    if (position != Construction_Images[i].name) continue;
    const std::string next = i + 1 < Construction_Images.size() ? Construction_Images[i + 1].name : "MainMenu";
    progression::write_string(progression::Next_Scene_Automatically, next);
    progression::write_string(progression::Next_Scene, next);
    if (next != "MainMenu") Debug::log("Next_Scene_Automatically 22= " + next);
    // Without this break the next pass would match the name just written and carry the position
    // on, entry by entry, to "MainMenu".
    break;
  }
  store_truck_of_position();
}

void store_truck_of_position() {
  const auto truck = progression::construction_truck_for(progression::read_string(progression::Next_Scene_Automatically));
  if (truck) progression::write_int(progression::Selected_Construction_Truck, *truck);
}

// With entries A, B, C and position A, i becomes 1, B is stored, and the loop goes on at C. A
// second B further down would match again and move the position once more.
void move_on(const std::vector<Sprite>& level_list, bool with_next_scene) {
  for (std::size_t i = 0; i < level_list.size(); ++i) {
    if (progression::read_string(progression::Next_Scene_Automatically) != level_list[i].name) continue;
    ++i;  // the entry moved to is not compared again
    const std::string next = i < level_list.size() ? level_list[i].name : "MainMenu";
    progression::write_string(progression::Next_Scene_Automatically, next);
    if (with_next_scene) progression::write_string(progression::Next_Scene, next);
  }
}

std::optional<int> destruction_truck_for(const std::string& position) {
  for (int scene = 1; scene <= 5; ++scene)
    if (position == "Destruction Scene 0" + std::to_string(scene)) return scene - 1;
  return std::nullopt;
}

}  // namespace level_list
