#pragma once
#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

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
  ~TweenManager() override;

  TweenHandle add(TweenState tween);
  // The tween a handle names, while its slot still holds it (killed or not); null once it is gone.
  [[nodiscard]] TweenState* find(std::uint32_t slot, std::uint32_t generation);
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

  // Control of one tween.
  void kill(TweenState& tween, bool complete);
  void restart(TweenState& tween, bool include_delay);
  void complete(TweenState& tween);

  [[nodiscard]] std::size_t active_count() const;
  [[nodiscard]] Engine& engine() const { return engine_; }

 private:
  void update();
  void end_quietly(const GameObject& target, const Component* component);
  void advance(TweenState& tween, double dt);
  void evaluate(TweenState& tween);
  void finish(TweenState& tween, double overflow);
  template <class Fn>
  void for_each_selected(const TweenFilter& filter, Fn&& fn) const;  // fn(slot), in the order they were made
  [[nodiscard]] std::vector<TweenState*> select(const TweenFilter& filter);
  [[nodiscard]] TweenState& at(std::uint32_t slot) { return chunks_[slot >> kChunkBits][slot & kChunkMask]; }
  [[nodiscard]] const TweenState& at(std::uint32_t slot) const { return chunks_[slot >> kChunkBits][slot & kChunkMask]; }
  [[nodiscard]] std::uint32_t take_slot();
  void release_killed();

  // Records live in fixed chunks, so a record never moves while tweens are added during a pass.
  static constexpr std::uint32_t kChunkBits = 8;
  static constexpr std::uint32_t kChunkMask = (1u << kChunkBits) - 1;

  Engine& engine_;
  std::shared_ptr<LifeToken> life_ = std::make_shared<LifeToken>();  // handles outliving the manager test it
  std::vector<std::unique_ptr<TweenState[]>> chunks_;
  std::uint32_t slots_used_ = 0;
  std::vector<std::uint32_t> free_slots_;
  std::size_t unreleased_kills_ = 0;  // killed since the last release: no pass over the records without one
  std::vector<std::uint32_t> order_;  // the slots of the tweens not yet released, in the order they were made
  std::unordered_map<const GameObject*, std::vector<std::uint32_t>> by_target_;  // the same, per target
  double time_scale_ = 1;
  const TweenState* finishing_ = nullptr;  // the tween whose completion is running, if any
  double finishing_overflow_ = 0;
};

}  // namespace engine
