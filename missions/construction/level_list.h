#pragma once
// The category level lists that scenes 04, 06 and 12 walk at their completion.
#include <optional>
#include <string>
#include <vector>

#include "platform/media/sprite.h"

namespace level_list {

// Moves the stored level position ("Next_Scene_Automatically", and "Next_Scene" with it) on to the
// entry after it in the list (sprites named after each level's first scene), or to "MainMenu" after
// the last; a position that names no entry changes nothing. Then stores the truck of the new position.
void walk(const std::vector<engine::Sprite>& Construction_Images);

// The walk of scenes 06 and 12. For a list of distinct names it moves the position as walk() does, but
// it writes no log line and does not stop at the match: it reads the stored position afresh at every
// entry and goes on comparing it with the entries after the one it moved to. It stores the new position
// under "Next_Scene" too when `with_next_scene`. The truck is the caller's to store
// (store_truck_of_position for the construction list).
void move_on(const std::vector<engine::Sprite>& level_list, bool with_next_scene);

// Stores under "Selected_Construction_Truck" the truck of the stored level position, when it names one.
void store_truck_of_position();

// Scene 12's destruction truck for a position: "Destruction Scene 01" 0 .. "Destruction Scene 05" 4.
[[nodiscard]] std::optional<int> destruction_truck_for(const std::string& position);

}  // namespace level_list
