/*
 * Picks a shrink amount from the screen aspect and takes it off the scale of the listed objects
 * once, at the start.
 */
#include "shell/MultiResolution_Zorvane.h"

#include <exception>

#include "platform/core/facades.h"

using namespace engine;

float MultiResolution_Zorvane::shrink_for(float aspect) {
  const double ratio = aspect;
  // For example, 16:9 (about 1.78) gives 0.2 and 4:3 (about 1.33) gives 0.3.
  if (ratio >= 1.4 && ratio <= 1.8) return 0.2f;
  if (ratio < 1.4) return 0.3f;
  return 0;
}

void MultiResolution_Zorvane::start() {
  try {
    const float shrink = shrink_for(Screen::aspect());
    if (shrink == 0) return;
    for (auto& object : Objects_To_ReScale_Array) {
      Transform& t = object->transform();  // a missing entry throws: the rest keep their scale
      const Vec3 scale = t.local_scale();
      // The amount is subtracted, not multiplied: 0.2 turns a scale of 1 into 0.8 and 0.5 into
      // 0.3.
      t.set_local_scale({scale.x - shrink, scale.y - shrink, 1});
    }
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}
