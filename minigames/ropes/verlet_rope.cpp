#include "minigames/ropes/verlet_rope.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

using engine::Vec2;

namespace verlet {

namespace {

constexpr float kNormaliseEpsilon = 1e-5f;  // shorter vectors normalise to zero

// How far a pair moves along it: |d - rest| in all, `share` of it on each point it moves.
float correction(Vec2 apart, float rest_length, float share) {
  const float d = apart.length();
  if (d <= kNormaliseEpsilon || d == rest_length) return 0.0f;
  return share - share * rest_length / d;
}

// A pair j > 0: moves points j and j + 1 half and half.
inline void correct_shared_pair(RopeSegment* p, int pair, float rest_length) {
  Vec2& a = p[pair].posNow;
  Vec2& b = p[pair + 1].posNow;
  const Vec2 apart = a - b;
  const Vec2 half = apart * correction(apart, rest_length, 0.5f);
  a = a - half;
  b = b + half;
}

// The shared pairs `pair`, `pair` - 2, ..., `pair` - 2 × (count - 1), which touch no point in common.
// With SSE2, four at a time: each lane runs the same operations in the same order as the single pair,
// so the results are the same to the bit.
void correct_shared_pairs_two_apart(RopeSegment* p, int pair, int count, float rest_length) {
#if defined(__SSE2__)
  const __m128 epsilon = _mm_set1_ps(kNormaliseEpsilon);
  const __m128 rest = _mm_set1_ps(rest_length);
  const __m128 share = _mm_set1_ps(0.5f);
  for (; count >= 4; count -= 4, pair -= 8) {
    alignas(16) float ax[4], ay[4], bx[4], by[4];
    for (int k = 0; k < 4; ++k) {
      const Vec2 a = p[pair - 2 * k].posNow;
      const Vec2 b = p[pair - 2 * k + 1].posNow;
      ax[k] = a.x, ay[k] = a.y, bx[k] = b.x, by[k] = b.y;
    }
    const __m128 a_x = _mm_load_ps(ax), a_y = _mm_load_ps(ay), b_x = _mm_load_ps(bx), b_y = _mm_load_ps(by);
    const __m128 apart_x = _mm_sub_ps(a_x, b_x);
    const __m128 apart_y = _mm_sub_ps(a_y, b_y);
    const __m128 d = _mm_sqrt_ps(_mm_add_ps(_mm_mul_ps(apart_x, apart_x), _mm_mul_ps(apart_y, apart_y)));
    const __m128 still = _mm_or_ps(_mm_cmple_ps(d, epsilon), _mm_cmpeq_ps(d, rest));
    const __m128 moved = _mm_sub_ps(share, _mm_div_ps(_mm_mul_ps(share, rest), d));
    const __m128 factor = _mm_andnot_ps(still, moved);
    const __m128 half_x = _mm_mul_ps(apart_x, factor);
    const __m128 half_y = _mm_mul_ps(apart_y, factor);
    _mm_store_ps(ax, _mm_sub_ps(a_x, half_x));
    _mm_store_ps(ay, _mm_sub_ps(a_y, half_y));
    _mm_store_ps(bx, _mm_add_ps(b_x, half_x));
    _mm_store_ps(by, _mm_add_ps(b_y, half_y));
    for (int k = 0; k < 4; ++k) {
      p[pair - 2 * k].posNow = {ax[k], ay[k]};
      p[pair - 2 * k + 1].posNow = {bx[k], by[k]};
    }
  }
#endif
  for (; count > 0; --count, pair -= 2) correct_shared_pair(p, pair, rest_length);
}

// Pair 0 moves point 1 alone (point 0 stays on its anchor); pair j > 0 moves points j and j + 1.
void correct_pair(RopeSegment* p, int pair, float rest_length) {
  if (pair == 0) {
    const Vec2 apart = p[0].posNow - p[1].posNow;
    p[1].posNow = p[1].posNow + apart * correction(apart, rest_length, 1);
    return;
  }
  correct_shared_pair(p, pair, rest_length);
}

// The same corrections as `passes` calls of `constrain`, in the same order for every point, with the
// passes overlapped: pass k + 1 corrects pair j as soon as pass k has corrected pair j + 1, which is the
// last step of pass k that touches those points. Pairs two apart share no point, so the corrections of
// one diagonal do not depend on each other and the processor overlaps them. Needs 3 or more active
// points and 2 or more passes.
void constrain_passes_overlapped(std::span<RopeSegment> points, int active, float rest_length, const Pins& pins,
                                 int passes) {
  RopeSegment* p = points.data();
  const int pairs = active - 1;
  const int last = static_cast<int>(points.size()) - 1;
  // Point 0 is written by its pin alone. The end pin's point is written by the last pair only when it is
  // active, and then the pin puts it back at the start of every pass, before that pass's last pair.
  p[0].posNow = pins.start;
  const bool end_in_pairs = pins.end && last == pairs;
  if (pins.end) p[last].posNow = *pins.end;
  // Within one diagonal the order is free, so the pin and the anchored pair 0 are taken out of the
  // loop over the shared pairs, which then runs without branches.
  for (int diagonal = 0; diagonal <= (pairs - 1) + 2 * (passes - 1); ++diagonal) {
    int first_pass = std::max(0, (diagonal - (pairs - 1) + 1) / 2);
    int last_pass = std::min(passes - 1, diagonal / 2);
    if (end_in_pairs && diagonal - 2 * first_pass == pairs - 1) p[last].posNow = *pins.end;
    const bool reaches_anchor = diagonal - 2 * last_pass == 0;
    if (reaches_anchor) --last_pass;
    if (last_pass >= first_pass)
      correct_shared_pairs_two_apart(p, diagonal - 2 * first_pass, last_pass - first_pass + 1, rest_length);
    if (reaches_anchor) correct_pair(p, 0, rest_length);
  }
}

// Bit-for-bit equality: 0 and -0 differ, and a NaN is never the same, so a rope with one never rests.
bool same_bits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) && a == a;
}
bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) && a == a;
}
bool same_bits(Vec2 a, Vec2 b) { return same_bits(a.x, b.x) && same_bits(a.y, b.y); }

bool same_points(const std::vector<RopeSegment>& a, const std::vector<RopeSegment>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (!same_bits(a[i].posNow, b[i].posNow) || !same_bits(a[i].posOld, b[i].posOld)) return false;
  return true;
}

bool same_inputs(const StepInputs& a, const StepInputs& b) {
  const bool same_end = a.pins.end.has_value() == b.pins.end.has_value() &&
                        (!a.pins.end || same_bits(*a.pins.end, *b.pins.end));
  return a.active == b.active && same_bits(a.rest_length, b.rest_length) &&
         same_bits(a.motion.gravity, b.motion.gravity) && a.motion.first_free == b.motion.first_free &&
         same_bits(a.dt, b.dt) && same_bits(a.pins.start, b.pins.start) && same_end;
}

}  // namespace

void RestingStepper::step(std::vector<RopeSegment>& points, const StepInputs& inputs) {
  if (resting_ && same_inputs(inputs, last_) && same_points(points, before_)) return;
  before_ = points;
  last_ = inputs;
  verlet::step(points, inputs.active, inputs.rest_length, inputs.motion, inputs.dt, inputs.pins);
  resting_ = same_points(points, before_);
}

void build_points(std::vector<RopeSegment>& points, Vec2 anchor, int count, float spacing) {
  points.clear();
  points.reserve(static_cast<std::size_t>(std::max(0, count)));
  for (int i = 0; i < count; ++i) points.emplace_back(anchor - Vec2{0, spacing * static_cast<float>(i)});
}

int active_count(int asked, std::size_t built) {
  return std::clamp(asked, 0, static_cast<int>(built));
}

void step(std::span<RopeSegment> points, int active, float rest_length, const RopeMotion& motion, double dt,
          const Pins& pins, int passes) {
  const Vec2 fall{0, -motion.gravity * static_cast<float>(dt)};
  for (int i = motion.first_free; i < active; ++i) {
    RopeSegment& p = points[static_cast<std::size_t>(i)];
    const Vec2 velocity = p.posNow - p.posOld;
    p.posOld = p.posNow;
    p.posNow = p.posNow + velocity + fall;
  }
  if (active < 3 || passes < 2) {
    for (int pass = 0; pass < passes; ++pass) constrain(points, active, rest_length, pins);
    return;
  }
  constrain_passes_overlapped(points, active, rest_length, pins, passes);
}

void constrain(std::span<RopeSegment> points, int active, float rest_length, const Pins& pins) {
  if (points.empty()) return;
  points.front().posNow = pins.start;
  if (pins.end) points.back().posNow = *pins.end;
  // Each pair moves by |d - rest| along it: toward each other when too long, apart when too short.
  // Both read (a - b) × (1 - rest / d), and nothing when d is the rest length or too short to give a
  // direction. Point 0 stays on its anchor, so the first pair moves point 1 alone; later pairs share the
  // move half and half. Each pair uses the points as the pair before it left them.
  RopeSegment* p = points.data();
  const auto factor = [rest_length](Vec2 apart, float share) {
    const float d = apart.length();
    if (d <= kNormaliseEpsilon || d == rest_length) return 0.0f;
    return share - share * rest_length / d;
  };
  if (active >= 2) {
    const Vec2 apart = p[0].posNow - p[1].posNow;
    p[1].posNow = p[1].posNow + apart * factor(apart, 1);
  }
  for (int i = 1; i + 1 < active; ++i) {
    Vec2& a = p[i].posNow;
    Vec2& b = p[i + 1].posNow;
    const Vec2 apart = a - b;
    const Vec2 half = apart * factor(apart, 0.5f);
    a = a - half;
    b = b + half;
  }
}

}  // namespace verlet
