#pragma once
// What the destruction completions store: the keys that mark a mission finished and open the next card,
// and the level-chain bookkeeping of scenes 02 and 04 with the scene each hands over to.
#include <string>
#include <vector>

#include "platform/media/sprite.h"

namespace destruction_chain {

// "SkipLevel_Destruction_Scene_<scene>" = 1, each "DestructionLevel  <level>" = 0, and the destruction
// unlock counter raised to `scene` when it is lower.
void mark_finished(int scene, const std::vector<int>& level_keys);

// Scene 02's bookkeeping: in construction mode the level position moves one entry along the
// construction list and the position's truck is chosen; the flow switch then picks the destruction
// truck and the next scene ("Washing", or "Assembling" when "Keldro_Flow" is 1).
std::string after_demolition_arm(const std::vector<engine::Sprite>& Construction_Images);
// Scene 04's bookkeeping: in construction mode the position and "Next_Scene" move along the list and the
// truck is chosen; in destruction mode the level heads to "Destruction Scene 05" with truck 4; with
// neither category chosen nothing is written. Next comes "Assembling", or "Washing" when "Keldro_Flow" is 1.
std::string after_bush_clearing(const std::vector<engine::Sprite>& Construction_Images);

// The walk both use: wherever the stored position (read afresh at each entry) names entry i, the name
// of entry i + 1 ("MainMenu" past the end) is stored in its place, and the walk goes on at i + 2.
void walk_level_list(const std::vector<engine::Sprite>& levels, bool also_next_scene);

}  // namespace destruction_chain
