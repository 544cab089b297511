#include "minigames/ropes/verlet_rope.h"

#include <algorithm>
#include <cmath>

using engine::Vec2;

namespace verlet {

namespace {

constexpr float kNormaliseEpsilon = 1e-5f;  // shorter vectors normalise to zero

}  // namespace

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
  for (int pass = 0; pass < passes; ++pass) constrain(points, active, rest_length, pins);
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
