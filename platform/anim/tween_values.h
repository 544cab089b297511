#pragma once
#include "platform/anim/tween_state.h"

namespace engine {

class Random;

// Takes the tween's start value and works out its path (called once, when its delay is over).
void take_start_values(TweenRecord& record, TweenDetails& details, Random& random);

// The value of a straight tween at a point of one loop: loop index from 0, progress 0..1 within it.
[[nodiscard]] inline Vec3 straight_value_at(const TweenRecord& t, int loop, float progress) {
  const bool backward = t.loop_type == LoopType::Yoyo && loop % 2 == 1;
  const float e = ease_value(t.ease, backward ? 1 - progress : progress);
  const Vec3 base = t.loop_type == LoopType::Incremental ? t.from + t.change * static_cast<float>(loop) : t.from;
  return base + t.change * e;
}

// The same for a jump or a shake, whose paths are in the details.
[[nodiscard]] Vec3 shaped_value_at(const TweenRecord& record, const TweenDetails& details, int loop, float progress);

// Writes a value into what the tween animates, only the tween's own axes of it.
void write_tween_value(const TweenRecord& record, Vec3 value);

}  // namespace engine
