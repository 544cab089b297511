#pragma once
#include <cstddef>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/anim/tween_handle.h"
#include "platform/anim/tween_state.h"
#include "platform/core/engine.h"

namespace engine {

// Which tweens a control call reaches: those of a target object, those with an id, or both at once.
struct TweenFilter {
  const GameObject* target = nullptr;
  std::optional<std::string_view> id;
  [[nodiscard]] bool matches(const TweenState& tween) const;
};

// Runs the fluent library's tweens at FrameStage::Animation, in the order they were made.
// A tween made or restarted during a frame first advances in the next frame, so it ends exactly
// delay + duration after the moment it was made, on the same frame as a delayed call of that length.
// A tween made by another's completion starts when that one ended rather than at the frame it was
// noticed, so a chain of 0.08 s, 0.1 s and 0.12 s ends on the frame 0.3 s after it began.
class TweenManager : public EngineSystem {
 public:
  explicit TweenManager(Engine& engine);

  TweenHandle add(std::shared_ptr<TweenState> tween);

  // The library's own time scale: multiplies every fluent tween, separate from the engine's.
  [[nodiscard]] double time_scale() const { return time_scale_; }
  void set_time_scale(double scale);

  // Control of every tween the filter selects; each returns how many it reached.
  int kill(const TweenFilter& filter, bool complete);
  int pause(const TweenFilter& filter);
  int play(const TweenFilter& filter);
  int restart(const TweenFilter& filter, bool include_delay);
  int complete(const TweenFilter& filter);
  [[nodiscard]] int count(const TweenFilter& filter) const;  // active tweens it selects

  // Control of one tween.
  void kill(TweenState& tween, bool complete);
  void restart(TweenState& tween, bool include_delay);
  void complete(TweenState& tween);

  [[nodiscard]] std::size_t active_count() const;
  [[nodiscard]] Engine& engine() const { return engine_; }

 private:
  void update();
  void advance(TweenState& tween, double dt);
  void evaluate(TweenState& tween);
  void finish(TweenState& tween, double overflow);
  [[nodiscard]] std::vector<std::shared_ptr<TweenState>> select(const TweenFilter& filter) const;

  Engine& engine_;
  std::vector<std::shared_ptr<TweenState>> tweens_;
  double time_scale_ = 1;
  const TweenState* finishing_ = nullptr;  // the tween whose completion is running, if any
  double finishing_overflow_ = 0;
};

}  // namespace engine
