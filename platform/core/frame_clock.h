#pragma once

namespace engine {

// Simulated time. A frame lasts 1 / target frame rate of unscaled time; scaled time advances by that
// times the time scale. Nothing here reads a wall clock, so a run is the same however fast it goes.
class FrameClock {
 public:
  static constexpr double kDefaultFrameRate = 60.0;
  static constexpr double kFixedStep = 0.02;  // seconds of scaled time per physics step
  static constexpr double kEpsilon = 1e-7;    // tolerance when comparing due times

  void begin_frame();
  [[nodiscard]] bool take_fixed_step();  // true while another fixed step is due this frame

  [[nodiscard]] double delta_time() const { return in_fixed_step_ ? fixed_delta_time() : delta_; }
  [[nodiscard]] double unscaled_delta_time() const { return unscaled_delta_; }
  [[nodiscard]] double time() const { return in_fixed_step_ ? fixed_time_ : time_; }
  [[nodiscard]] double unscaled_time() const { return unscaled_time_; }
  [[nodiscard]] double realtime_since_startup() const { return unscaled_time_; }
  [[nodiscard]] double fixed_delta_time() const { return kFixedStep; }
  [[nodiscard]] double fixed_time() const { return fixed_time_; }
  [[nodiscard]] long frame_count() const { return frame_count_; }
  [[nodiscard]] bool in_fixed_step() const { return in_fixed_step_; }

  [[nodiscard]] double time_scale() const { return time_scale_; }
  void set_time_scale(double scale);  // negative values are refused, as the engine does
  [[nodiscard]] int target_frame_rate() const { return target_frame_rate_; }
  void set_target_frame_rate(int fps) { target_frame_rate_ = fps; }
  [[nodiscard]] double frame_length() const;

  void end_fixed_steps() { in_fixed_step_ = false; }

 private:
  double delta_ = 0, unscaled_delta_ = 0;
  double time_ = 0, unscaled_time_ = 0, fixed_time_ = 0;
  double fixed_accumulator_ = 0;
  double time_scale_ = 1;
  int target_frame_rate_ = -1;  // -1: the platform default of 60
  long frame_count_ = 0;
  bool in_fixed_step_ = false;
};

}  // namespace engine
