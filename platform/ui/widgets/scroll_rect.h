#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/rect.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/ui_event.h"

namespace engine {

class RectTransform;

// A scroll view: dragging moves its content inside the viewport (its own rectangle unless a viewport
// is set) along the enabled axes; after a drag the content glides on with its velocity, which decays
// by deceleration_rate per second (inertia), and an elastic view springs back when the content has been
// pulled past its edge. Motion runs on unscaled time in late_update, as the phone engine does.
// Positions are the content's anchored position; the normalized position is 0..1 along each axis.
class ScrollRect : public Behaviour {
 public:
  enum class MovementType { Unrestricted, Elastic, Clamped };

  [[nodiscard]] RectTransform* content() const { return content_.get_if_alive(); }
  void set_content(RectTransform* content) { content_ = content; }
  [[nodiscard]] RectTransform* viewport() const { return viewport_.get_if_alive(); }
  void set_viewport(RectTransform* viewport) { viewport_ = viewport; }
  [[nodiscard]] bool horizontal() const { return horizontal_; }
  void set_horizontal(bool on) { horizontal_ = on; }
  [[nodiscard]] bool vertical() const { return vertical_; }
  void set_vertical(bool on) { vertical_ = on; }
  [[nodiscard]] MovementType movement_type() const { return movement_type_; }
  void set_movement_type(MovementType type) { movement_type_ = type; }
  [[nodiscard]] float elasticity() const { return elasticity_; }
  void set_elasticity(float seconds) { elasticity_ = seconds; }
  [[nodiscard]] bool inertia() const { return inertia_; }
  void set_inertia(bool on) { inertia_ = on; }
  [[nodiscard]] float deceleration_rate() const { return deceleration_rate_; }
  void set_deceleration_rate(float rate) { deceleration_rate_ = rate; }  // share of velocity left after 1 s

  [[nodiscard]] Vec2 velocity() const { return velocity_; }
  void set_velocity(Vec2 velocity) { velocity_ = velocity; }
  void stop_movement() { velocity_ = {}; }
  [[nodiscard]] bool dragging() const { return dragging_; }

  [[nodiscard]] Vec2 normalized_position() const;
  void set_normalized_position(Vec2 position);
  [[nodiscard]] float horizontal_normalized_position() const { return normalized_position().x; }
  void set_horizontal_normalized_position(float value) { set_normalized_axis(value, 0); }
  [[nodiscard]] float vertical_normalized_position() const { return normalized_position().y; }
  void set_vertical_normalized_position(float value) { set_normalized_axis(value, 1); }

  // Runs with the normalized position whenever the content moved.
  [[nodiscard]] UiEvent<Vec2>& on_value_changed() { return on_value_changed_; }

  // The drag itself, in screen pixels; the pointer notifications land here.
  void begin_drag(Vec2 screen_pixel);  // also stops the glide
  void drag(Vec2 screen_pixel);
  void end_drag();

  void on_begin_drag(const PointerEventData& event) override;
  void on_drag(const PointerEventData& event) override;
  void on_end_drag(const PointerEventData& event) override;

  void on_attached() override;  // adds the object's RectTransform when it has none
  void late_update() override;
  void on_disable() override;

 private:
  struct Bounds {
    Rect view, content;
  };
  [[nodiscard]] const RectTransform* view_rect() const;
  [[nodiscard]] Bounds bounds() const;
  [[nodiscard]] Vec2 offset_for(const Bounds& b, Vec2 delta) const;
  void set_content_position(Vec2 position);
  void set_normalized_axis(float value, int axis);

  Ref<RectTransform> content_;
  Ref<RectTransform> viewport_;
  bool horizontal_ = true;
  bool vertical_ = true;
  MovementType movement_type_ = MovementType::Elastic;
  float elasticity_ = 0.1f;
  bool inertia_ = true;
  float deceleration_rate_ = 0.135f;

  Vec2 velocity_{};
  bool dragging_ = false;
  Vec2 pointer_start_{};
  Vec2 content_start_{};
  Vec2 previous_position_{};
  bool has_previous_ = false;
  UiEvent<Vec2> on_value_changed_;
};

}  // namespace engine
