#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/anim/paged_array.h"
#include "platform/anim/tween_handle.h"
#include "platform/anim/tween_state.h"
#include "platform/core/engine_system.h"

namespace engine {

class Component;
class GameObject;

// Which tweens a control call reaches: those of a target object, those with an id, or both at once.
struct TweenFilter {
  const GameObject* target = nullptr;
  std::optional<std::string_view> id;
  [[nodiscard]] bool matches(const TweenRecord& record, const TweenDetails& details) const;
};

// One tween a handle reaches: its record, its details, and where the record is in the dense array.
// The references and the index hold until killed tweens are next released, at the end of a frame's pass.
struct TweenRef {
  TweenRecord& record;
  TweenDetails& details;
  std::size_t index;
};

// Runs the fluent library's tweens at FrameStage::Animation, in the order they were made.
// A tween made or restarted during a frame first advances in the next frame, so it ends exactly
// delay + duration after the moment it was made, on the same frame as a delayed call of that length.
// A tween made by another's completion starts when that one ended rather than at the frame it was
// noticed, so a chain of 0.08 s, 0.1 s and 0.12 s ends on the frame 0.3 s after it began.
//
// The records a frame reads sit in one dense array in the order the tweens were made; their details
// sit apart by slot, which is what handles name (with the slot's generation). Killed tweens leave
// the array at the end of the frame's pass, the rest keeping their order.
class TweenManager : public EngineSystem {
 public:
  explicit TweenManager(Engine& engine);
  ~TweenManager() override;

  TweenHandle add(NewTween tween);
  // The tween a handle names, while its slot still holds it (killed or not); none once it is gone.
  [[nodiscard]] std::optional<TweenRef> find(std::uint32_t slot, std::uint32_t generation);
  [[nodiscard]] const std::shared_ptr<LifeToken>& life_token() const { return life_; }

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

  // Control of one tween, by the index of its record.
  void kill_at(std::size_t index, bool complete);
  void restart_at(std::size_t index, bool include_delay);
  void complete_at(std::size_t index);

  [[nodiscard]] std::size_t active_count() const;
  [[nodiscard]] Engine& engine() const { return engine_; }

 private:
  void update();
  void end_quietly(const GameObject& target, const Component* component);
  void advance(std::size_t index, double dt);
  [[nodiscard]] std::optional<double> wait(TweenRecord& record, double dt);
  void evaluate(std::size_t index);
  void apply(const TweenRecord& record, int loop, float progress) const;
  void finish(std::size_t index, double overflow);
  void mark_killed(TweenRecord& record);
  void start(TweenRecord& record, TweenDetails& details);
  template <class Fn>
  void for_each_selected(const TweenFilter& filter, Fn&& fn) const;  // fn(slot), in the order they were made
  [[nodiscard]] std::vector<std::uint32_t> select(const TweenFilter& filter) const;
  [[nodiscard]] TweenRecord& record_of(std::uint32_t slot) { return running_[details_[slot].index]; }
  [[nodiscard]] std::uint32_t take_slot();
  void release_killed();
  void release(const TweenRecord& record);

  Engine& engine_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();  // handles outliving the manager test it
  PagedArray<TweenRecord, 9> running_;  // the tweens not yet released, in the order they were made
  PagedArray<TweenDetails, 8> details_;  // by slot
  std::vector<std::uint32_t> free_slots_;
  std::size_t unreleased_kills_ = 0;  // killed since the last release: no pass over the records without one
  std::unordered_map<const GameObject*, std::vector<std::uint32_t>> by_target_;  // slots per target, in order
  double time_scale_ = 1;
  // The completion that is running, if any: tweens it makes start where it ended.
  bool finishing_ = false;
  TweenClock finishing_clock_ = TweenClock::Scaled;
  double finishing_overflow_ = 0;
};

}  // namespace engine
