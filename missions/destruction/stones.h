#pragma once
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace destruction_stones {

// A falling stone from the stored template: a child of `parent` with no rotation at the local position,
// of a uniform scale drawn from [min_scale, max_scale] (z 1), its rigid body switched to simulated.
engine::GameObject& spawn(const std::string& stone_template, engine::GameObject& parent, engine::Vec3 position,
                          float min_scale, float max_scale, std::string name);

}  // namespace destruction_stones
