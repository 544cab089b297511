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
    break;
  }
  const auto truck = progression::construction_truck_for(progression::read_string(progression::Next_Scene_Automatically));
  if (truck) progression::write_int(progression::Selected_Construction_Truck, *truck);
}

}  // namespace level_list
