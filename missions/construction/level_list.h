#pragma once
// The construction level list that scenes 04, 06 and 12 walk at their completion.
#include <vector>

#include "platform/media/sprite.h"

namespace level_list {

// Moves the stored level position ("Next_Scene_Automatically", and "Next_Scene" with it) on to the
// entry after it in the list (sprites named after each level's first scene), or to "MainMenu" after
// the last; a position that names no entry changes nothing. Then stores the truck of the new position.
void walk(const std::vector<engine::Sprite>& Construction_Images);

}  // namespace level_list
