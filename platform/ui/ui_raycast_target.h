#pragma once
#include <vector>

#include "platform/core/math.h"
#include "platform/ui/widgets/rect.h"

namespace engine {

class Canvas;
class GameObject;
class Transform;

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

  // Where the element can be hit, so that a hit test can pass over elements far from the pointer: a
  // screen box holding every pixel hit_test takes, valid while the transforms appended to moved_by,
  // the UI layout (RectTransform::layout_revision) and the screen mapping of `canvas` stay as they
  // are. False (the default) when unknown: the element is then asked at every hit test; false with
  // `never` set when it takes no pointer at all for as long as the objects on its way up to the scene
  // root keep their parents and the canvases and rect transforms on them stay (it is under no canvas,
  // say). The transforms appended to moved_by are those of the objects on the element's way up.
  struct ScreenBounds {
    Rect box;
    const Canvas* canvas = nullptr;  // the root canvas whose mapping the box depends on
    bool never = false;
  };
  [[nodiscard]] virtual bool screen_bounds(ScreenBounds& /*out*/, std::vector<const Transform*>& /*moved_by*/) const {
    return false;
  }
};

}  // namespace engine
