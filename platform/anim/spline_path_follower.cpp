#include "platform/anim/spline_path_follower.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace engine {

void SplinePathFollower::set_points(std::vector<Vec3> points) {
  path_ = SplinePath(std::move(points));
  distance_ = start_offset;
}

void SplinePathFollower::restart() {
  distance_ = start_offset;
  running_ = true;
  if (!path_.points().empty()) transform().set_local_position(path_.point_at(distance_));
}

void SplinePathFollower::fixed_update() {
  if (!running_ || path_.points().empty()) return;
  distance_ += speed * engine().clock().fixed_delta_time();
  const double length = path_.length();
  const bool reached_end = distance_ + FrameClock::kEpsilon >= length;
  if (reached_end) {
    if (loop && length > 0) {
      distance_ = std::fmod(std::max(0.0, distance_ - length), length);
    } else {
      distance_ = length;
      running_ = false;
    }
  }
  transform().set_local_position(path_.point_at(reached_end && !loop ? length : distance_));
  if (reached_end && on_end_) {
    const auto callback = on_end_;
    guarded_call(engine(), {this, nullptr, "end of path"}, callback);
  }
}

}  // namespace engine
