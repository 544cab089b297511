/*
 * Turns presses, drags and assignments into a value within the slider's limits. Pointer input
 * becomes a fraction of the rectangle, then a value, and ends in set(), which is also where
 * changed limits or rounding are applied to the stored value.
 */
#include "platform/ui/widgets/slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/game_object.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/widgets/rect_transform.h"

namespace engine {

float Slider::clamped(float value) const {
  float v = value < min_ ? min_ : (value > max_ ? max_ : value);  // min wins when min > max, as the engine does
  if (whole_numbers_) v = std::nearbyint(v);
  return v;
}

void Slider::set(float value, bool notify) {
  const float v = clamped(value);
  // An unchanged value runs no event, so a drag that stays on the same whole number is silent.
  if (v == value_) return;
  value_ = v;
  if (notify) on_value_changed_.invoke(game_object(), value_);
}

void Slider::set_min_value(float min) {
  min_ = min;
  set(value_, true);
}

void Slider::set_max_value(float max) {
  max_ = max;
  set(value_, true);
}

void Slider::set_whole_numbers(bool on) {
  whole_numbers_ = on;
  set(value_, true);
}

float Slider::normalized_value() const {
  // Avoids dividing by a range that is zero or nearly so.
  if (std::abs(max_ - min_) < 1e-6f) return 0;
  return (value_ - min_) / (max_ - min_);
}

void Slider::set_normalized_value(float normalized) {
  set_value(min_ + (max_ - min_) * std::clamp(normalized, 0.0f, 1.0f));
}

void Slider::set_from_screen_point(Vec2 screen_pixel) {
  const RectTransform* rt = get_component<RectTransform>();
  if (!takes_input() || !rt) return;
  const auto local = rt->screen_to_local(screen_pixel);
  const Rect r = rt->rect();
  if (!local || r.width <= 0 || r.height <= 0) return;
  // With a width of 200 and r.x at -100, a local x of 50 gives 0.75, or 0.25 for RightToLeft.
  // Fractions beyond the ends are clamped in set_normalized_value, so dragging past the rectangle
  // holds the end value.
  const float along_x = (local->x - r.x) / r.width;
  const float along_y = (local->y - r.y) / r.height;
  switch (direction_) {
    case Direction::LeftToRight: return set_normalized_value(along_x);
    case Direction::RightToLeft: return set_normalized_value(1 - along_x);
    case Direction::BottomToTop: return set_normalized_value(along_y);
    case Direction::TopToBottom: return set_normalized_value(1 - along_y);
  }
}

void Slider::on_pointer_down(const PointerEventData& event) {
  select_if_taking_input();
  set_from_screen_point(event.position);
}

void Slider::on_drag(const PointerEventData& event) { set_from_screen_point(event.position); }

}  // namespace engine
