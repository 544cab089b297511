#pragma once
#include "platform/core/math.h"
#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/ui_event.h"

namespace engine {

// A value between min and max, set by code or by pressing and dragging along the slider's rectangle.
// The value is clamped into [min, max] and, with whole numbers, rounded (halves to even); a change
// runs on_value_changed with the new value.
class Slider : public Selectable {
 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  [[nodiscard]] float min_value() const { return min_; }
  void set_min_value(float min);  // re-clamps the value, reporting a change
  [[nodiscard]] float max_value() const { return max_; }
  void set_max_value(float max);
  [[nodiscard]] bool whole_numbers() const { return whole_numbers_; }
  void set_whole_numbers(bool on);
  [[nodiscard]] Direction direction() const { return direction_; }
  void set_direction(Direction direction) { direction_ = direction; }

  [[nodiscard]] float value() const { return value_; }
  void set_value(float value) { set(value, true); }
  void set_value_without_notify(float value) { set(value, false); }
  [[nodiscard]] float normalized_value() const;  // 0 when min and max are equal
  void set_normalized_value(float normalized);

  [[nodiscard]] UiEvent<float>& on_value_changed() { return on_value_changed_; }

  // The value under a screen pixel, as a press or drag there sets it; ignored when it takes no input.
  void set_from_screen_point(Vec2 screen_pixel);

  void on_pointer_down(const PointerEventData& event) override;  // selects it and sets the value there
  void on_drag(const PointerEventData& event) override;

 private:
  [[nodiscard]] float clamped(float value) const;
  void set(float value, bool notify);

  float min_ = 0;
  float max_ = 1;
  float value_ = 0;
  bool whole_numbers_ = false;
  Direction direction_ = Direction::LeftToRight;
  UiEvent<float> on_value_changed_;
};

}  // namespace engine
