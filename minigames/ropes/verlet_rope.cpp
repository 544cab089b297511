#include "minigames/ropes/verlet_rope.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <type_traits>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif
#if defined(__x86_64__)
#include <immintrin.h>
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

// The corrections of the overlapped passes, one diagonal at a time: pass k + 1 corrects pair j as soon
// as pass k has corrected pair j + 1, which is the last step of pass k that touches those points. The
// pairs of one diagonal are two apart and share no point, so they do not depend on each other, the
// processor overlaps them and they may run in any order.
struct Diagonal {
  int lowest, highest;  // pairs lowest, lowest + 2, ..., highest; pair 0 among them is the anchored one
  bool pins_end;        // the pass of pair `highest` starts here: the end pin's point goes back first
};

// Calls `visit` with every diagonal of `passes` passes over `pairs` pairs, in order. The end pin is
// put back only when its point is active. Needs 3 or more active points and 2 or more passes.
template <class Visit>
void overlap_passes(int pairs, int passes, bool end_in_pairs, Visit visit) {
  for (int diagonal = 0; diagonal <= (pairs - 1) + 2 * (passes - 1); ++diagonal) {
    const int first_pass = std::max(0, (diagonal - (pairs - 1) + 1) / 2);
    const int last_pass = std::min(passes - 1, diagonal / 2);
    const int highest = diagonal - 2 * first_pass;
    visit(Diagonal{diagonal - 2 * last_pass, highest, end_in_pairs && highest == pairs - 1});
  }
}

// The overlapped passes straight on the points, four pairs at a time: for ropes longer than the lanes
// below hold, and for processors without their registers.
void constrain_passes_in_place(RopeSegment* p, int pairs, int last, float rest_length, const Pins& pins,
                               int passes) {
  overlap_passes(pairs, passes, pins.end && last == pairs, [&](const Diagonal& d) {
    if (d.pins_end) p[last].posNow = *pins.end;
    const int lowest_shared = d.lowest == 0 ? 2 : d.lowest;
    if (d.highest >= lowest_shared)
      correct_shared_pairs_two_apart(p, d.highest, (d.highest - lowest_shared) / 2 + 1, rest_length);
    if (d.lowest == 0) correct_pair(p, 0, rest_length);
  });
}

#if defined(__x86_64__)
// The active points' positions for the overlapped passes, split by the parity of their index and by
// axis: point 2m is (even_x[m], even_y[m]) and point 2m + 1 is (odd_x[m], odd_y[m]). The pairs of one
// diagonal then sit side by side: pair 2m joins even[m] to odd[m] and pair 2m + 1 joins odd[m] to
// even[m + 1], so eight of them load and store as one.
constexpr int kLanePoints = 128;

struct Lanes {
  static constexpr int kSize = kLanePoints / 2;
  alignas(32) float even_x[kSize], even_y[kSize], odd_x[kSize], odd_y[kSize];

  // The row of a point's x (or y) coordinate; it sits at point / 2 in it.
  float* x_row(int point) { return point % 2 == 0 ? even_x : odd_x; }
  float* y_row(int point) { return point % 2 == 0 ? even_y : odd_y; }
  [[nodiscard]] const float* x_row(int point) const { return point % 2 == 0 ? even_x : odd_x; }
  [[nodiscard]] const float* y_row(int point) const { return point % 2 == 0 ? even_y : odd_y; }

  void set(int point, Vec2 v) {
    x_row(point)[point / 2] = v.x;
    y_row(point)[point / 2] = v.y;
  }
  [[nodiscard]] Vec2 get(int point) const { return {x_row(point)[point / 2], y_row(point)[point / 2]}; }
  void load(const RopeSegment* p, int active) {
    for (int i = 0; i < active; ++i) set(i, p[i].posNow);
  }
  void store(RopeSegment* p, int active) const {
    for (int i = 0; i < active; ++i) p[i].posNow = get(i);
  }
};

// The lanes' arithmetic is that of `correct_shared_pair`, operation for operation and in the same order.
// These functions enable wider registers only, never fused multiply-adds, so no operation is merged
// with another and the results are the same to the bit on every path.
#define ROPE_LANES __attribute__((target("avx")))

struct Lanes8 {
  using Reg = __m256;
  static constexpr int kWidth = 8;
  ROPE_LANES static Reg load(const float* at) { return _mm256_loadu_ps(at); }
  ROPE_LANES static void store(float* at, Reg v) { _mm256_storeu_ps(at, v); }
  ROPE_LANES static Reg all(float v) { return _mm256_set1_ps(v); }
  ROPE_LANES static Reg add(Reg a, Reg b) { return _mm256_add_ps(a, b); }
  ROPE_LANES static Reg sub(Reg a, Reg b) { return _mm256_sub_ps(a, b); }
  ROPE_LANES static Reg mul(Reg a, Reg b) { return _mm256_mul_ps(a, b); }
  ROPE_LANES static Reg div(Reg a, Reg b) { return _mm256_div_ps(a, b); }
  ROPE_LANES static Reg sqrt(Reg a) { return _mm256_sqrt_ps(a); }
  ROPE_LANES static Reg still(Reg d, Reg rest) {
    return _mm256_or_ps(_mm256_cmp_ps(d, all(kNormaliseEpsilon), _CMP_LE_OQ), _mm256_cmp_ps(d, rest, _CMP_EQ_OQ));
  }
  ROPE_LANES static Reg zero_where(Reg mask, Reg v) { return _mm256_andnot_ps(mask, v); }
};

struct Lanes4 {
  using Reg = __m128;
  static constexpr int kWidth = 4;
  ROPE_LANES static Reg load(const float* at) { return _mm_loadu_ps(at); }
  ROPE_LANES static void store(float* at, Reg v) { _mm_storeu_ps(at, v); }
  ROPE_LANES static Reg all(float v) { return _mm_set1_ps(v); }
  ROPE_LANES static Reg add(Reg a, Reg b) { return _mm_add_ps(a, b); }
  ROPE_LANES static Reg sub(Reg a, Reg b) { return _mm_sub_ps(a, b); }
  ROPE_LANES static Reg mul(Reg a, Reg b) { return _mm_mul_ps(a, b); }
  ROPE_LANES static Reg div(Reg a, Reg b) { return _mm_div_ps(a, b); }
  ROPE_LANES static Reg sqrt(Reg a) { return _mm_sqrt_ps(a); }
  ROPE_LANES static Reg still(Reg d, Reg rest) {
    return _mm_or_ps(_mm_cmple_ps(d, all(kNormaliseEpsilon)), _mm_cmpeq_ps(d, rest));
  }
  ROPE_LANES static Reg zero_where(Reg mask, Reg v) { return _mm_andnot_ps(mask, v); }
};

// The pairs a[m]–b[m] from m up to `last`, W::kWidth at a time while that many are left; returns the
// first m not done.
template <class W>
ROPE_LANES int correct_lanes_of(float* ax, float* ay, float* bx, float* by, int m, int last, float rest_length) {
  using Reg = typename W::Reg;
  const Reg rest = W::all(rest_length);
  const Reg share = W::all(0.5f);
  for (; m + W::kWidth - 1 <= last; m += W::kWidth) {
    const Reg a_x = W::load(ax + m), a_y = W::load(ay + m), b_x = W::load(bx + m), b_y = W::load(by + m);
    const Reg apart_x = W::sub(a_x, b_x), apart_y = W::sub(a_y, b_y);
    const Reg d = W::sqrt(W::add(W::mul(apart_x, apart_x), W::mul(apart_y, apart_y)));
    const Reg factor = W::zero_where(W::still(d, rest), W::sub(share, W::div(W::mul(share, rest), d)));
    const Reg half_x = W::mul(apart_x, factor), half_y = W::mul(apart_y, factor);
    W::store(ax + m, W::sub(a_x, half_x)), W::store(ay + m, W::sub(a_y, half_y));
    W::store(bx + m, W::add(b_x, half_x)), W::store(by + m, W::add(b_y, half_y));
  }
  return m;
}

// The pairs of one diagonal whose points are a[m] and b[m], m from `first` to `last`: eight at a time,
// then four, then one by one, which spends the divider on no pair outside the diagonal. With
// `anchored`, m = 0 is pair 0, which moves its second point alone.
ROPE_LANES void correct_lanes(float* ax, float* ay, float* bx, float* by, int first, int last, float rest_length,
                              bool anchored) {
  int m = first;
  if (anchored) {
    const Vec2 apart = Vec2{ax[0], ay[0]} - Vec2{bx[0], by[0]};
    const Vec2 moved = Vec2{bx[0], by[0]} + apart * correction(apart, rest_length, 1);
    bx[0] = moved.x, by[0] = moved.y;
    m = 1;
  }
  m = correct_lanes_of<Lanes8>(ax, ay, bx, by, m, last, rest_length);
  m = correct_lanes_of<Lanes4>(ax, ay, bx, by, m, last, rest_length);
  for (; m <= last; ++m) {
    const Vec2 a{ax[m], ay[m]}, b{bx[m], by[m]};
    const Vec2 apart = a - b;
    const Vec2 half = apart * correction(apart, rest_length, 0.5f);
    const Vec2 new_a = a - half, new_b = b + half;
    ax[m] = new_a.x, ay[m] = new_a.y, bx[m] = new_b.x, by[m] = new_b.y;
  }
}

bool lanes_supported() {
  static const bool supported = __builtin_cpu_supports("avx");
  return supported;
}

void constrain_passes_in_lanes(RopeSegment* p, int pairs, int last, float rest_length, const Pins& pins,
                               int passes) {
  const int active = pairs + 1;
  Lanes lanes;
  lanes.load(p, active);
  overlap_passes(pairs, passes, pins.end && last == pairs, [&](const Diagonal& d) {
    if (d.pins_end) lanes.set(last, *pins.end);
    if (d.lowest % 2 == 0)
      correct_lanes(lanes.even_x, lanes.even_y, lanes.odd_x, lanes.odd_y, d.lowest / 2, d.highest / 2, rest_length,
                    d.lowest == 0);
    else
      correct_lanes(lanes.odd_x, lanes.odd_y, lanes.even_x + 1, lanes.even_y + 1, d.lowest / 2, d.highest / 2,
                    rest_length, false);
  });
  lanes.store(p, active);
}
#endif

// The same corrections as `passes` calls of `constrain`, in the same order for every point, overlapped
// as `overlap_passes` lays out.
void constrain_passes_overlapped(std::span<RopeSegment> points, int active, float rest_length, const Pins& pins,
                                 int passes, PassPath path) {
  RopeSegment* p = points.data();
  const int pairs = active - 1;
  const int last = static_cast<int>(points.size()) - 1;
  // Point 0 is written by its pin alone. The end pin's point is written by the last pair only when it is
  // active, and then the pin puts it back at the start of every pass, before that pass's last pair.
  p[0].posNow = pins.start;
  if (pins.end) p[last].posNow = *pins.end;
#if defined(__x86_64__)
  if (path == PassPath::fastest && active <= kLanePoints && lanes_supported()) {
    constrain_passes_in_lanes(p, pairs, last, rest_length, pins, passes);
    return;
  }
#endif
  constrain_passes_in_place(p, pairs, last, rest_length, pins, passes);
}

// Bit-for-bit equality: 0 and -0 differ, and a NaN is never the same, so a rope with one never rests.
bool same_bits(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) && a == a;
}
bool same_bits(double a, double b) {
  return std::bit_cast<std::uint64_t>(a) == std::bit_cast<std::uint64_t>(b) && a == a;
}
bool same_bits(Vec2 a, Vec2 b) { return same_bits(a.x, b.x) && same_bits(a.y, b.y); }

static_assert(sizeof(RopeSegment) == 4 * sizeof(float) && std::is_trivially_copyable_v<RopeSegment>,
              "points compare as their bytes");

bool same_bytes(const std::vector<RopeSegment>& a, const std::vector<RopeSegment>& b) {
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(RopeSegment)) == 0;
}

bool any_nan(const std::vector<RopeSegment>& points) {
  return std::any_of(points.begin(), points.end(), [](const RopeSegment& p) {
    return p.posNow.x != p.posNow.x || p.posNow.y != p.posNow.y || p.posOld.x != p.posOld.x ||
           p.posOld.y != p.posOld.y;
  });
}

bool same_inputs(const StepInputs& a, const StepInputs& b) {
  const bool same_end = a.pins.end.has_value() == b.pins.end.has_value() &&
                        (!a.pins.end || same_bits(*a.pins.end, *b.pins.end));
  return a.active == b.active && same_bits(a.rest_length, b.rest_length) &&
         same_bits(a.motion.gravity, b.motion.gravity) && a.motion.first_free == b.motion.first_free &&
         same_bits(a.dt, b.dt) && same_bits(a.pins.start, b.pins.start) && same_end;
}

}  // namespace

// A NaN is never the same as itself, so a rope with one never rests. The rope rests only once a step
// left it with the same bytes and no NaN; while it rests the copy is not touched, so points with the same
// bytes as the copy have no NaN either and the bytes alone decide.
void RestingStepper::step(std::vector<RopeSegment>& points, const StepInputs& inputs) {
  if (resting_ && same_inputs(inputs, last_) && same_bytes(points, before_)) return;
  before_ = points;
  last_ = inputs;
  verlet::step(points, inputs.active, inputs.rest_length, inputs.motion, inputs.dt, inputs.pins);
  resting_ = same_bytes(points, before_) && !any_nan(points);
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
          const Pins& pins, int passes, PassPath path) {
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
  constrain_passes_overlapped(points, active, rest_length, pins, passes, path);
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
