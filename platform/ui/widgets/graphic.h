#pragma once
#include "platform/core/animatable.h"
#include "platform/core/ref.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/ui/ui_raycast_target.h"

namespace engine {

class Canvas;
class RectTransform;
class UiTargetRegistry;

// Base of the drawn UI elements (image, text): a colour, whose alpha fades animate, and the raycast
// target switch. The element's rectangle is the RectTransform on its object (added with the graphic when missing).
// With raycast target on it is hit-tested by the pointer event system before scene colliders.
class Graphic : public Component, public AlphaAnimatable, public UiRaycastTarget {
 public:
  [[nodiscard]] Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  [[nodiscard]] float alpha() const override { return color_.a; }
  void set_alpha(float alpha) override { color_.a = alpha; }
  // The alpha it is drawn with: its own times the canvas groups above it.
  [[nodiscard]] float effective_alpha() const;

  [[nodiscard]] bool raycast_target() const { return raycast_target_; }
  void set_raycast_target(bool on) { raycast_target_ = on; }

  [[nodiscard]] RectTransform* rect_transform() const;

  ~Graphic() override;
  void on_attached() override;  // adds the object's RectTransform when it has none; registers for hit tests

  // UiRaycastTarget: inside the rectangle, object active, component and canvas enabled, raycast target
  // on, and no canvas group above that lets raycasts through.
  [[nodiscard]] bool hit_test(Vec2 screen_pixel) const override;
  // Canvas sort order first, then the element's place in the canvas hierarchy (later draws on top).
  [[nodiscard]] long draw_order() const override;
  [[nodiscard]] GameObject& raycast_object() const override { return game_object(); }
  // Its rectangle's screen box, moved by every transform from its object up to the scene root.
  [[nodiscard]] bool screen_bounds(ScreenBounds& out, std::vector<const Transform*>& moved_by) const override;

 private:
  // What a hit test looks up above the element, kept until the scene's structure changes, or for as
  // long as the hit list vouches for the epoch it was looked up in.
  struct RaycastLayout {
    unsigned long revision = 0;
    unsigned long epoch = 0;
    bool known = false;
    Ref<Canvas> canvas;
    Ref<Canvas> root_canvas;
    long draw_order = 0;
    bool blocks_raycasts = true;
  };
  [[nodiscard]] const RaycastLayout& raycast_layout() const;

  Color color_{};
  bool raycast_target_ = true;
  UiTargetRegistry* registry_ = nullptr;
  mutable RaycastLayout layout_;
};

}  // namespace engine
