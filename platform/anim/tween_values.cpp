/*
 * Turns a tween's record and details into concrete values and writes them to the animated object.
 * Start values are taken first, since that step fixes the from and change, and for a shake the
 * list of points, that later evaluation relies on. Evaluation then depends only on the loop, the
 * progress and those stored values, so a frame can ask for any point without the ones before it.
 */
#include "platform/anim/tween_values.h"

#include <algorithm>
#include <cmath>

#include "platform/core/animatable.h"
#include "platform/core/random.h"
#include "platform/core/transform.h"

namespace engine {
namespace {

constexpr float kDegreesToRadians = 3.14159265358979f / 180;

// The property decides which union member is valid, here and in the write. Single numbers travel
// in x, with y and z left at zero.
Vec3 read(const TweenRecord& t) {
  switch (t.property) {
    case TweenProperty::Position: return t.target.transform->position();
    case TweenProperty::LocalPosition: return t.target.transform->local_position();
    case TweenProperty::Rotation: return t.target.transform->euler_angles();
    case TweenProperty::LocalRotation: return t.target.transform->local_euler_angles();
    case TweenProperty::LocalScale: return t.target.transform->local_scale();
    case TweenProperty::Alpha: return {t.target.alpha->alpha(), 0, 0};
    case TweenProperty::Fill: return {t.target.fill->fill_amount(), 0, 0};
    case TweenProperty::Volume: return {t.target.volume->volume(), 0, 0};
  }
  return {};
}

// fmod keeps the sign and leaves less than a full turn, so one correction is enough: 350 becomes
// -10 and -270 becomes 90. Exactly 180 or -180 stays as it is.
float shortest_turn(float degrees) {
  float d = std::fmod(degrees, 360.f);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

bool is_rotation(const TweenRecord& t) {
  return t.property == TweenProperty::Rotation || t.property == TweenProperty::LocalRotation;
}

// Offsets from the start, one per shake, each turned away from the last by up to the randomness.
void build_shake(const TweenRecord& t, TweenDetails& d, Random& random) {
  // A vibrato of 10 over 0.5 s gives 5 shakes; the minimum of one covers very short tweens.
  const int shakes = std::max(1, static_cast<int>(d.shake_vibrato * t.duration));
  d.shake_points.clear();
  float angle = random.range(0.f, 360.f);
  for (int i = 0; i < shakes; ++i) {
    // With 5 shakes the fading strengths are 1, 0.8, 0.6, 0.4 and 0.2.
    const float strength = d.shake_fade_out ? static_cast<float>(shakes - i) / shakes : 1.f;
    if (i > 0) angle = angle - 180 + random.range(-d.shake_randomness, d.shake_randomness);
    const float radians = angle * kDegreesToRadians;
    d.shake_points.push_back({std::cos(radians) * d.shake_strength.x * strength,
                              std::sin(radians) * d.shake_strength.y * strength, 0});
  }
}

Vec3 shake_offset(const TweenDetails& d, float e) {
  // The path leaves from and returns to zero offset, so 4 points make 5 segments. At e = 0.5, s is
  // 2.5: halfway between the second and third points.
  const int segments = static_cast<int>(d.shake_points.size()) + 1;
  const float s = std::clamp(e, 0.f, 1.f) * segments;
  // At e = 1, s equals the segment count; staying in the last segment gives f = 1 and so lands on
  // the zero offset.
  const int i = std::min(static_cast<int>(s), segments - 1);
  const float f = s - i;
  auto point = [&](int k) { return k <= 0 || k >= segments ? Vec3{} : d.shake_points[k - 1]; };
  Vec3 offset = point(i) + (point(i + 1) - point(i)) * f;
  if (d.shake_snapping) offset = {std::round(offset.x), std::round(offset.y), std::round(offset.z)};
  return offset;
}

}  // namespace

void take_start_values(TweenRecord& t, TweenDetails& d, Random& random) {
  const Vec3 start = read(t);
  const bool relative = d.relative || (is_rotation(t) && d.rotate_mode == RotateMode::Relative);
  const Vec3 target = relative ? start + d.end : d.end;
  t.from = start;
  t.change = target - start;
  // From 350 to 10 the plain change of -340 becomes 20, and from becomes -10. The other modes skip
  // this and keep whole turns.
  if (is_rotation(t) && d.rotate_mode == RotateMode::Fast) {
    // Ends on the target angle exactly; the start is the current angle, give or take whole turns.
    t.change = {shortest_turn(t.change.x), shortest_turn(t.change.y), shortest_turn(t.change.z)};
    t.from = target - t.change;
  }
  if (t.shape == TweenShape::Shake) {
    // A shake moves around its start value, so the end value plays no part.
    t.change = {};
    build_shake(t, d, random);
  }
}

Vec3 shaped_value_at(const TweenRecord& t, const TweenDetails& d, int loop, float progress) {
  const bool backward = t.loop_type == LoopType::Yoyo && loop % 2 == 1;
  const float e = ease_value(t.ease, backward ? 1 - progress : progress);
  if (t.shape == TweenShape::Shake) return t.from + shake_offset(d, e);
  Vec3 v = straight_value_at(t, loop, progress);
  if (t.shape == TweenShape::Jump) {
    const float jumps = e * d.jump_count;
    // Each jump is a parabola peaking at jump_power: with 2 jumps, e = 0.25 gives f = 0.5 and a
    // factor of 4 * 0.5 * 0.5 = 1. From e = 1 on, the height is zero.
    const float f = e >= 1 ? 0.f : jumps - std::floor(jumps);
    v.y += d.jump_power * 4 * f * (1 - f);
  }
  return v;
}

// Only the tween's own axes change, so tweens of x and of y on one object run side by side.
void write_tween_value(const TweenRecord& t, Vec3 v) {
  if (t.axes != 0b111) {
    // Read at the moment of writing, so the other axes keep what another tween may have set
    // earlier in the same frame.
    Vec3 current = read(t);
    if (t.axes & 1) current.x = v.x;
    if (t.axes & 2) current.y = v.y;
    if (t.axes & 4) current.z = v.z;
    v = current;
  }
  switch (t.property) {
    case TweenProperty::Position: t.target.transform->set_position(v); break;
    case TweenProperty::LocalPosition: t.target.transform->set_local_position(v); break;
    case TweenProperty::Rotation: t.target.transform->set_euler_angles(v); break;
    case TweenProperty::LocalRotation: t.target.transform->set_local_euler_angles(v); break;
    case TweenProperty::LocalScale: t.target.transform->set_local_scale(v); break;
    case TweenProperty::Alpha: t.target.alpha->set_alpha(v.x); break;
    case TweenProperty::Fill: t.target.fill->set_fill_amount(v.x); break;
    case TweenProperty::Volume: t.target.volume->set_volume(v.x); break;
  }
}

}  // namespace engine
