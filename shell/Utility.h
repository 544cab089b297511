#pragma once
// Touch helpers of the earlier ad layer: whether one finger is down, its phase, whether it has just
// come down on a given 2D collider, and its position in the world through the main camera.
#include <cstdint>

#include "platform/core/math.h"
#include "platform/device/touch.h"

namespace engine {
class Collider2D;
}

class Utility {
 public:
  static inline bool status = false;  // the result of the last click test
  static inline engine::TouchPhase touchPhase = engine::TouchPhase::Began;
  static inline engine::Vec2 vector2D_getPositonVector2{};  // the last one-finger position, world units

  // Exactly one touch is down.
  [[nodiscard]] static bool isTouched();
  // The phase of that touch, also kept in touchPhase.
  static engine::TouchPhase getTouched_Phase2D(int touchedIndex);
  // One touch has just come down, and the collider found at its world point is the given one.
  static bool isClicked_2D(const engine::Collider2D& collider);
  static bool isClicked_2Dlayer(const engine::Collider2D& collider, std::uint32_t layerMask);
  // With one touch down its world point, kept; otherwise the last one kept.
  static engine::Vec2 getPositionVector2();
  [[nodiscard]] static engine::Vec2 getDeltaPositionVector2() { return {}; }
  // The first collider on the layers inside the box of the given collider's extents around its position.
  [[nodiscard]] static engine::Collider2D* getCollider2DFromOverlapArea(const engine::Collider2D& collider,
                                                                       std::uint32_t layerMask);

  static void reset_run_state();
};
