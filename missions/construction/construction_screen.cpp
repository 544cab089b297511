/*
 * Fits a scene's art root to the screen's shape by rewriting its local scale and position in
 * place. The new values derive from the current ones, so a second call on a narrow screen shrinks
 * and lowers the root again.
 */
#include "missions/construction/construction_screen.h"

#include <exception>

#include "platform/core/facades.h"

using namespace engine;

namespace construction_screen {

float aspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

void fit(float aspect, const Ref<GameObject>& Scene_Holder) {
  try {
    Transform& root = Scene_Holder->transform();
    const Vec3 scale = root.local_scale();
    const Vec3 position = root.local_position();
    const double ratio = aspect;
    if (ratio >= 1.4 && ratio <= 1.8) {
      root.set_local_scale({scale.x, scale.y, 1});
      root.set_local_position({position.x, position.y, 1});
    } else if (ratio < 1.4) {
      // A root at scale 1 and y 0 ends at scale 0.7 and y -60.
      root.set_local_scale({scale.x / 10 * 7, scale.y / 10 * 7, 1});
      root.set_local_position({position.x, position.y - 60, 1});
    }
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

}  // namespace construction_screen
