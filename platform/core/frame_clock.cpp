/*
 * Advances simulated time once per begin_frame, then pays the scaled part out in fixed steps,
 * which the caller takes until take_fixed_step returns false.
 */
#include "platform/core/frame_clock.h"

#include "platform/core/errors.h"

namespace engine {

double FrameClock::frame_length() const {
  return target_frame_rate_ > 0 ? 1.0 / target_frame_rate_ : 1.0 / kDefaultFrameRate;
}

void FrameClock::set_time_scale(double scale) {
  if (scale < 0) throw EngineError("Time scale can't be negative");
  time_scale_ = scale;
}

void FrameClock::begin_frame() {
  unscaled_delta_ = frame_length();
  delta_ = unscaled_delta_ * time_scale_;
  unscaled_time_ += unscaled_delta_;
  time_ += delta_;
  fixed_accumulator_ += delta_;
  ++frame_count_;
}

bool FrameClock::take_fixed_step() {
  // At 60 frames per second, two frames gather 0.0333: one step, with 0.0133 left over. The
  // epsilon keeps rounding error from delaying a due step.
  if (fixed_accumulator_ + kEpsilon < kFixedStep) {
    in_fixed_step_ = false;
    return false;
  }
  fixed_accumulator_ -= kFixedStep;
  fixed_time_ += kFixedStep;
  in_fixed_step_ = true;
  return true;
}

}  // namespace engine
