#pragma once
#include "platform/core/math.h"

namespace engine {

class GameObject;

// A UI element that the event system hit-tests before scene colliders: images and texts with their
// raycast target on, and the widgets built on them. Implemented by the UI widgets, which put
// themselves in the engine's UiTargetRegistry when added and take themselves out when destroyed.
class UiRaycastTarget {
 public:
  virtual ~UiRaycastTarget() = default;
  // True when the screen pixel (origin bottom-left) falls inside this element and it takes pointers
  // now: object active, component enabled, raycast target on, and no canvas group above it that stops
  // raycasts.
  [[nodiscard]] virtual bool hit_test(Vec2 screen_pixel) const = 0;
  // Elements with a larger order are drawn, and so hit, on top (canvas sort order, then hierarchy order).
  [[nodiscard]] virtual long draw_order() const = 0;
  [[nodiscard]] virtual GameObject& raycast_object() const = 0;
};

}  // namespace engine
