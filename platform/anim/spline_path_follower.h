#pragma once
#include <functional>
#include <vector>

#include "platform/anim/spline_path.h"
#include "platform/core/component.h"

namespace engine {

// Carries its object along a spline path (points in the parent's space, set as local positions) at a
// steady speed, one step per physics step. At the end of the path it stops, or with `loop` starts over,
// and each time calls its end-of-path callback. restart() puts it back at the start and running.
class SplinePathFollower : public Component {
 public:
  // Scene data.
  double speed = 1;         // units per second of scaled time
  double start_offset = 0;  // distance along the path where it starts
  bool loop = false;

  void set_points(std::vector<Vec3> points);
  [[nodiscard]] const SplinePath& path() const { return path_; }
  void set_on_end_of_path(std::function<void()> callback) { on_end_ = std::move(callback); }

  void restart();
  [[nodiscard]] bool running() const { return running_; }
  [[nodiscard]] double distance() const { return distance_; }

  void fixed_update() override;

 private:
  SplinePath path_;
  std::function<void()> on_end_;
  double distance_ = 0;
  bool running_ = true;
};

}  // namespace engine
