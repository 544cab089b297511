#pragma once
#include <vector>

#include "platform/core/math.h"

namespace engine {

// A smooth path through its points (Catmull-Rom, ends clamped), walked by distance along it.
// Two points make a straight line.
class SplinePath {
 public:
  SplinePath() = default;
  explicit SplinePath(std::vector<Vec3> points);

  [[nodiscard]] const std::vector<Vec3>& points() const { return points_; }
  [[nodiscard]] double length() const { return samples_.empty() ? 0 : samples_.back().distance; }
  [[nodiscard]] Vec3 point_at(double distance) const;  // clamped to the path

 private:
  struct Sample {
    double distance;
    Vec3 point;
  };
  static constexpr int kSamplesPerSegment = 24;

  [[nodiscard]] Vec3 curve(std::size_t segment, float t) const;

  std::vector<Vec3> points_;
  std::vector<Sample> samples_;
};

}  // namespace engine
