/*
 * Scrolls a content rectangle within a view by changing the content's anchored position. Dragging
 * places the content from the positions recorded when the drag began, while late_update moves it
 * after release, measures its velocity during a drag and reports position changes. Both paths
 * compare content and view in the view's space through bounds(), and use offset_for() to find how
 * far the content must move back to cover the view.
 */
#include "platform/ui/widgets/scroll_rect.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/widgets/rect_transform.h"

namespace engine {
namespace {

float& axis_of(Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }
float axis_of(const Vec2& v, int axis) { return axis == 0 ? v.x : v.y; }

// The rectangle of one element as seen in another's space (bounding box of its corners).
Rect rect_in(const RectTransform& element, const RectTransform& space) {
  const Rect r = element.rect();
  const std::array corners = {r.min(), Vec2{r.x + r.width, r.y}, r.max(), Vec2{r.x, r.y + r.height}};
  // Opposite infinities let the first corner set both bounds.
  Vec2 lo{INFINITY, INFINITY}, hi{-INFINITY, -INFINITY};
  for (Vec2 c : corners) {
    const Vec2 p = space.transform().inverse_transform_point(element.transform().transform_point(c)).xy();
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

// How far an elastic view lets content be pulled past its edge.
float rubber_delta(float over_stretching, float view_size) {
  if (view_size <= 0) return 0;
  const float sign = over_stretching < 0 ? -1.0f : 1.0f;
  // Resistance grows with the pull, and the result tends towards view_size. Pulling 100 past the
  // edge of a view of 200 gives (1 - 1 / 1.275) * 200, about 43.
  return (1 - 1 / (std::abs(over_stretching) * 0.55f / view_size + 1)) * view_size * sign;
}

// A critically damped spring toward target, as the phone engine's smooth damp.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt) {
  // The floor keeps omega finite when the smooth time is 0.
  smooth_time = std::max(0.0001f, smooth_time);
  const float omega = 2 / smooth_time;
  const float x = omega * dt;
  const float decay = 1 / (1 + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * decay;
  float output = target + (change + temp) * decay;
  // True once the step has reached or passed the target from the side it started on. Snapping
  // there prevents oscillation and leaves the velocity at 0.
  if ((target - current > 0) == (output > target)) {
    output = target;
    velocity = dt > 0 ? (output - target) / dt : 0;
  }
  return output;
}

}  // namespace

const RectTransform* ScrollRect::view_rect() const {
  if (const RectTransform* v = viewport_.get_if_alive()) return v;
  return get_component<RectTransform>();
}

ScrollRect::Bounds ScrollRect::bounds() const {
  const RectTransform* view = view_rect();
  const RectTransform* content = content_.get_if_alive();
  if (!view || !content) return {};
  Bounds b{view->rect(), rect_in(*content, *view)};
  // Content smaller than the view counts as view-sized, placed by its pivot.
  const Vec2 pivot = content->pivot();
  for (int axis = 0; axis < 2; ++axis) {
    // A view of 200 and content of 120 leave an excess of 80. With pivot 0.5 the content's min
    // moves back by 40 and its size becomes 200, so small content has a resting place with no gap
    // at either edge.
    const float excess = axis_of(b.view.size(), axis) - axis_of(b.content.size(), axis);
    if (excess <= 0) continue;
    if (axis == 0) {
      b.content.x -= excess * pivot.x;
      b.content.width = b.view.width;
    } else {
      b.content.y -= excess * pivot.y;
      b.content.height = b.view.height;
    }
  }
  return b;
}

// Returns the correction that closes a gap between content and view after the content moves by
// delta. For a view spanning 0 to 100, content spanning 0 to 300 and a delta of 20, the left edge
// shows a gap and the offset is -20. Since bounds() makes the content at least view-sized, the two
// edges of an axis do not both need correcting. Gaps within 0.001 are ignored as rounding noise.
Vec2 ScrollRect::offset_for(const Bounds& b, Vec2 delta) const {
  Vec2 offset{};
  if (movement_type_ == MovementType::Unrestricted) return offset;
  if (horizontal_) {
    const float min_offset = b.view.x - (b.content.x + delta.x);
    const float max_offset = b.view.max().x - (b.content.max().x + delta.x);
    if (min_offset < -0.001f) offset.x = min_offset;
    else if (max_offset > 0.001f) offset.x = max_offset;
  }
  if (vertical_) {
    const float min_offset = b.view.y - (b.content.y + delta.y);
    const float max_offset = b.view.max().y - (b.content.max().y + delta.y);
    if (max_offset > 0.001f) offset.y = max_offset;
    else if (min_offset < -0.001f) offset.y = min_offset;
  }
  return offset;
}

void ScrollRect::set_content_position(Vec2 position) {
  RectTransform* content = content_.get_if_alive();
  if (!content) return;
  const Vec2 current = content->anchored_position();
  // A disabled axis keeps its current value here, which covers drags and glides;
  // set_normalized_axis writes the position directly and can still move it.
  if (!horizontal_) position.x = current.x;
  if (!vertical_) position.y = current.y;
  if (position != current) content->set_anchored_position(position);
}

void ScrollRect::begin_drag(Vec2 screen_pixel) {
  const RectTransform* view = view_rect();
  RectTransform* content = content_.get_if_alive();
  if (!is_active_and_enabled() || !view || !content) return;
  // The pointer is measured in the view's space rather than the content's, because the content
  // moves under the pointer during the drag.
  const auto local = view->screen_to_local(screen_pixel);
  if (!local) return;
  pointer_start_ = *local;
  content_start_ = content->anchored_position();
  velocity_ = {};
  dragging_ = true;
}

void ScrollRect::drag(Vec2 screen_pixel) {
  const RectTransform* view = view_rect();
  RectTransform* content = content_.get_if_alive();
  if (!dragging_ || !is_active_and_enabled() || !view || !content) return;
  const auto local = view->screen_to_local(screen_pixel);
  if (!local) return;
  // Computed from the drag's start rather than the last position, so edge corrections do not build
  // up from one call to the next.
  Vec2 position = content_start_ + (*local - pointer_start_);
  const Bounds b = bounds();
  // The bounds describe the content where it is now, so the delta must be taken from its current
  // position, not from content_start_.
  const Vec2 offset = offset_for(b, position - content->anchored_position());
  position = position + offset;
  if (movement_type_ == MovementType::Elastic) {
    // Adding the offset has put the content exactly at its edge; this lets part of the pull back
    // in. A pull of 20 past the edge of a view of 100 ends about 9.9 past it.
    if (offset.x != 0) position.x -= rubber_delta(offset.x, b.view.width);
    if (offset.y != 0) position.y -= rubber_delta(offset.y, b.view.height);
  }
  set_content_position(position);
}

void ScrollRect::end_drag() { dragging_ = false; }

void ScrollRect::on_begin_drag(const PointerEventData& event) { begin_drag(event.position); }

void ScrollRect::on_drag(const PointerEventData& event) { drag(event.position); }

void ScrollRect::on_end_drag(const PointerEventData& /*event*/) { end_drag(); }

void ScrollRect::late_update() {
  RectTransform* content = content_.get_if_alive();
  if (!content) return;
  const float dt = static_cast<float>(engine().clock().unscaled_delta_time());
  const Vec2 before = content->anchored_position();
  const Bounds b = bounds();
  Vec2 offset = offset_for(b, {});
  // During a drag the position belongs to drag(), so neither spring nor glide may touch it.
  if (!dragging_ && (offset != Vec2{} || velocity_ != Vec2{})) {
    Vec2 position = before;
    for (int axis = 0; axis < 2; ++axis) {
      float& v = axis_of(velocity_, axis);
      // Each axis chooses separately: one can spring back from its edge while the other glides on.
      if (movement_type_ == MovementType::Elastic && axis_of(offset, axis) != 0) {
        const float here = axis_of(before, axis);
        axis_of(position, axis) = smooth_damp(here, here + axis_of(offset, axis), v, elasticity_, dt);
        // Speeds below 1 unit per second become 0, so the motion ends instead of creeping on.
        if (std::abs(v) < 1) v = 0;
      } else if (inertia_) {
        // The power makes the decay independent of frame rate: at rate 0.135, two steps of half a
        // second each multiply by about 0.367, together 0.135.
        v *= std::pow(deceleration_rate_, dt);
        if (std::abs(v) < 1) v = 0;
        axis_of(position, axis) += v * dt;
      } else {
        v = 0;
      }
    }
    if (movement_type_ == MovementType::Clamped) position = position + offset_for(b, position - before);
    set_content_position(position);
  }
  const Vec2 now = content->anchored_position();
  if (dragging_ && inertia_ && has_previous_ && dt > 0) {
    const Vec2 measured = (now - previous_position_) * (1 / dt);
    // Blends in the measured speed to smooth out uneven frames: a dt of 0.02 takes a fifth of the
    // difference, and 0.1 or more takes all of it. The glide after release starts from this
    // velocity.
    velocity_ = velocity_ + (measured - velocity_) * std::min(1.0f, dt * 10);
  }
  // Comparing with the previous frame also reports moves made by other code, at most once per
  // update. The first update has nothing to compare with and reports nothing.
  if (has_previous_ && now != previous_position_) on_value_changed_.invoke(game_object(), normalized_position());
  previous_position_ = now;
  has_previous_ = true;
}

void ScrollRect::on_attached() { RectTransform::of(game_object()); }

void ScrollRect::on_disable() {
  dragging_ = false;
  velocity_ = {};
}

Vec2 ScrollRect::normalized_position() const {
  const Bounds b = bounds();
  Vec2 out{};
  for (int axis = 0; axis < 2; ++axis) {
    const float hidden = axis_of(b.content.size(), axis) - axis_of(b.view.size(), axis);
    const float view_min = axis_of(b.view.min(), axis), content_min = axis_of(b.content.min(), axis);
    // With the view's min at 0, the content's min at -50 and 200 units hidden, the result is 0.25.
    // An elastic pull can take it outside 0..1. With nothing hidden it is either 0 or 1, which
    // avoids dividing by zero.
    axis_of(out, axis) = hidden <= 0.001f ? (view_min > content_min ? 1.0f : 0.0f) : (view_min - content_min) / hidden;
  }
  return out;
}

void ScrollRect::set_normalized_position(Vec2 position) {
  set_normalized_axis(position.x, 0);
  set_normalized_axis(position.y, 1);
}

void ScrollRect::set_normalized_axis(float value, int axis) {
  RectTransform* content = content_.get_if_alive();
  if (!content) return;
  const Bounds b = bounds();
  const float hidden = axis_of(b.content.size(), axis) - axis_of(b.view.size(), axis);
  // Inverts normalized_position(): value 0.25 with 200 hidden and the view's min at 0 wants the
  // content's min at -50.
  const float wanted_min = axis_of(b.view.min(), axis) - value * hidden;
  const float shift = wanted_min - axis_of(b.content.min(), axis);
  if (std::abs(shift) <= 0.01f) return;
  Vec2 position = content->anchored_position();
  axis_of(position, axis) += shift;
  content->set_anchored_position(position);
  // Otherwise a running glide would carry the content away from the position just set.
  axis_of(velocity_, axis) = 0;
}

}  // namespace engine
