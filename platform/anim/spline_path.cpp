#include "platform/anim/spline_path.h"

#include <algorithm>

namespace engine {

SplinePath::SplinePath(std::vector<Vec3> points) : points_(std::move(points)) {
  if (points_.empty()) return;
  samples_.push_back({0, points_.front()});
  for (std::size_t segment = 0; segment + 1 < points_.size(); ++segment) {
    for (int i = 1; i <= kSamplesPerSegment; ++i) {
      const Vec3 p = curve(segment, static_cast<float>(i) / kSamplesPerSegment);
      samples_.push_back({samples_.back().distance + distance(samples_.back().point, p), p});
    }
  }
}

Vec3 SplinePath::curve(std::size_t segment, float t) const {
  const std::size_t last = points_.size() - 1;
  const Vec3 p0 = points_[segment == 0 ? 0 : segment - 1];
  const Vec3 p1 = points_[segment];
  const Vec3 p2 = points_[std::min(segment + 1, last)];
  const Vec3 p3 = points_[std::min(segment + 2, last)];
  const float t2 = t * t, t3 = t2 * t;
  return (p1 * 2.f + (p2 - p0) * t + (p0 * 2.f - p1 * 5.f + p2 * 4.f - p3) * t2 + (p1 * 3.f - p0 - p2 * 3.f + p3) * t3) *
         0.5f;
}

Vec3 SplinePath::point_at(double d) const {
  if (samples_.empty()) return {};
  if (d <= 0) return samples_.front().point;
  if (d >= length()) return samples_.back().point;
  const auto it = std::lower_bound(samples_.begin(), samples_.end(), d,
                                   [](const Sample& s, double value) { return s.distance < value; });
  const Sample& b = *it;
  const Sample& a = *(it - 1);
  const double span = b.distance - a.distance;
  const float f = span > 0 ? static_cast<float>((d - a.distance) / span) : 0.f;
  return a.point + (b.point - a.point) * f;
}

}  // namespace engine
