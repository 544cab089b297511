#pragma once
// The category level lists of the scene data: one sprite per level, named after the level's first
// scene, in the menu's order. The menu, the missions that close a level and the mini-games each hold a
// copy, and every copy lists the same scenes in the same order.
#include <vector>

#include "platform/media/sprite.h"

namespace scenes {

std::vector<engine::Sprite> construction_level_list(engine::Vec2 size = {400, 300});
std::vector<engine::Sprite> destruction_level_list(engine::Vec2 size = {400, 300});

// Gives both lists to a controller that holds the pair.
template <class Holder>
void set_level_lists(Holder& holder) {
  holder.Construction_Images = construction_level_list();
  holder.Destruction_Images = destruction_level_list();
}

}  // namespace scenes
