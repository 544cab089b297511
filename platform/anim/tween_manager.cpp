#include "platform/anim/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/tween_values.h"
#include "platform/core/engine.h"

namespace engine {
namespace {
constexpr double kEpsilon = FrameClock::kEpsilon;

int total_loops(const TweenState& t) { return t.loops < 0 ? -1 : std::max(1, t.loops); }
}  // namespace

bool TweenFilter::matches(const TweenState& tween) const {
  if (tween.killed) return false;
  if (target && tween.target != target) return false;
  if (id && tween.id != *id) return false;
  return true;
}

TweenManager::TweenManager(Engine& engine) : engine_(engine) {
  engine_.add_stage_hook(FrameStage::Animation, [this] { update(); });
  engine_.add_destroy_observer([this](GameObject& object, Component* component) { end_quietly(object, component); });
}

// The tweens of a destroyed object, or of one destroyed component, end at once without callbacks.
void TweenManager::end_quietly(const GameObject& target, const Component* component) {
  auto owned = by_target_.find(&target);
  if (owned == by_target_.end()) return;
  for (std::uint32_t slot : owned->second) {
    TweenState& t = at(slot);
    if (t.killed || (component && t.life != component->life_token())) continue;
    t.killed = true;
    ++unreleased_kills_;
  }
}

TweenManager::~TweenManager() { life_->alive = false; }

std::uint32_t TweenManager::take_slot() {
  if (!free_slots_.empty()) {
    const std::uint32_t slot = free_slots_.back();
    free_slots_.pop_back();
    return slot;
  }
  if ((slots_used_ >> kChunkBits) == chunks_.size()) chunks_.push_back(std::make_unique<TweenState[]>(kChunkMask + 1));
  return slots_used_++;
}

TweenHandle TweenManager::add(TweenState tween) {
  tween.hold_frame = engine_.clock().frame_count();
  if (finishing_) {
    tween.carry = finishing_overflow_;
    tween.carry_clock = finishing_->clock;
  }
  if (!tween.life->alive) {  // made for something already destroyed: it never runs
    tween.killed = true;
    ++unreleased_kills_;
  }
  const std::uint32_t slot = take_slot();
  TweenState& record = at(slot);
  tween.generation = record.generation;
  record = std::move(tween);
  order_.push_back(slot);
  by_target_[record.target].push_back(slot);
  return TweenHandle(*this, slot, record.generation);
}

TweenState* TweenManager::find(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= slots_used_) return nullptr;
  TweenState& t = at(slot);
  return t.generation == generation ? &t : nullptr;
}

void TweenManager::set_time_scale(double scale) {
  if (scale < 0) throw EngineError("The tween time scale can't be negative");
  time_scale_ = scale;
}

void TweenManager::update() {
  const FrameClock& clock = engine_.clock();
  const long frame = clock.frame_count();
  const double scaled = clock.delta_time() * time_scale_;
  const double unscaled = clock.unscaled_delta_time() * time_scale_;
  const std::size_t count = order_.size();  // tweens made during the pass wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    TweenState& t = at(order_[i]);  // records stay put while callbacks add tweens
    if (t.killed) continue;  // destroyed targets' tweens were killed when they were destroyed
    if (t.paused || t.completed || t.hold_frame == frame) continue;
    advance(t, t.clock == TweenClock::Scaled ? scaled : unscaled);
  }
  release_killed();
}

// Frees the slots of killed tweens; their handles read as ended from now on.
void TweenManager::release_killed() {
  if (unreleased_kills_ == 0) return;
  unreleased_kills_ = 0;
  std::erase_if(order_, [this](std::uint32_t slot) {
    TweenState& t = at(slot);
    if (!t.killed) return false;
    auto owned = by_target_.find(t.target);
    std::erase(owned->second, slot);
    if (owned->second.empty()) by_target_.erase(owned);
    const std::uint32_t next_generation = t.generation + 1;
    t = TweenState{};  // lets go of the callbacks' captures and the target's life
    t.generation = next_generation;
    free_slots_.push_back(slot);
    return true;
  });
}

void TweenManager::advance(TweenState& t, double dt) {
  if (t.carry > 0) {
    if (t.clock == t.carry_clock) dt += t.carry;
    t.carry = 0;
  }
  if (t.delay_elapsed + kEpsilon < t.delay) {
    t.delay_elapsed += dt;
    if (t.delay_elapsed + kEpsilon < t.delay) return;
    dt = std::max(0.0, t.delay_elapsed - t.delay);
  }
  if (!t.started) {
    take_start_values(t, engine_.random());
    t.started = true;
  }
  t.elapsed += dt;
  evaluate(t);
}

void TweenManager::evaluate(TweenState& t) {
  const int loops = total_loops(t);
  if (t.duration <= 0 || (loops > 0 && t.elapsed + kEpsilon >= t.duration * loops)) {
    apply_tween_at(t, std::max(loops, 1) - 1, 1);
    finish(t, std::max(0.0, t.elapsed - t.duration * std::max(loops, 1)));
    return;
  }
  const int loop = static_cast<int>(std::floor((t.elapsed + kEpsilon) / t.duration));
  const double progress = std::clamp((t.elapsed - loop * t.duration) / t.duration, 0.0, 1.0);
  apply_tween_at(t, loop, static_cast<float>(progress));
}

void TweenManager::finish(TweenState& t, double overflow) {
  t.completed = true;
  if (t.on_complete) {
    const auto callback = t.on_complete;  // a copy: the callback may replace it or restart the tween
    struct Finishing {  // marks the tween whose completion runs, also when the callback throws
      TweenManager& m;
      const TweenState* outer;
      double outer_overflow;
      ~Finishing() {
        m.finishing_ = outer;
        m.finishing_overflow_ = outer_overflow;
      }
    } finishing{*this, std::exchange(finishing_, &t), std::exchange(finishing_overflow_, overflow)};
    guarded_call(engine_, {nullptr, t.target, "tween completion"}, callback);
  }
  if (t.completed && t.auto_kill && !t.killed) kill(t, false);
}

void TweenManager::kill(TweenState& t, bool complete_first) {
  if (t.killed) return;
  if (!t.life->alive) {
    t.killed = true;
    ++unreleased_kills_;
    return;
  }
  if (complete_first && !t.completed) {
    const bool auto_kill = t.auto_kill;
    t.auto_kill = false;
    complete(t);
    t.auto_kill = auto_kill;
    if (t.killed) return;
  }
  t.killed = true;
  ++unreleased_kills_;
  if (t.on_kill) {
    const auto callback = t.on_kill;
    guarded_call(engine_, {nullptr, t.target, "tween kill"}, callback);
  }
}

void TweenManager::complete(TweenState& t) {
  if (t.killed || t.completed || !t.life->alive) return;
  if (!t.started) {
    take_start_values(t, engine_.random());
    t.started = true;
  }
  t.delay_elapsed = t.delay;
  const int loops = total_loops(t);
  // An endless tween completes at the end of the loop it is in.
  const int last = loops > 0 ? loops - 1
                             : (t.duration > 0 ? static_cast<int>(std::floor((t.elapsed + kEpsilon) / t.duration)) : 0);
  t.elapsed = t.duration * (last + 1);
  apply_tween_at(t, last, 1);
  finish(t, 0);
}

void TweenManager::restart(TweenState& t, bool include_delay) {
  if (t.killed || !t.life->alive) return;
  if (t.started) apply_tween_at(t, 0, 0);
  t.elapsed = 0;
  t.delay_elapsed = include_delay ? 0 : t.delay;
  t.completed = false;
  t.paused = false;
  t.hold_frame = engine_.clock().frame_count();
}

template <class Fn>
void TweenManager::for_each_selected(const TweenFilter& filter, Fn&& fn) const {
  auto offer = [&](std::uint32_t slot) {
    const TweenState& t = at(slot);
    if (filter.matches(t) && t.life->alive) fn(slot);
  };
  if (!filter.target) {
    for (std::uint32_t slot : order_) offer(slot);
  } else if (auto owned = by_target_.find(filter.target); owned != by_target_.end()) {
    for (std::uint32_t slot : owned->second) offer(slot);
  }
}

std::vector<TweenState*> TweenManager::select(const TweenFilter& filter) {
  std::vector<TweenState*> out;
  for_each_selected(filter, [&](std::uint32_t slot) { out.push_back(&at(slot)); });
  return out;
}

int TweenManager::kill(const TweenFilter& filter, bool complete_first) {
  const auto selected = select(filter);
  for (TweenState* t : selected) kill(*t, complete_first);
  return static_cast<int>(selected.size());
}

int TweenManager::pause(const TweenFilter& filter) {
  const auto selected = select(filter);
  for (TweenState* t : selected) t->paused = true;
  return static_cast<int>(selected.size());
}

int TweenManager::play(const TweenFilter& filter) {
  const auto selected = select(filter);
  for (TweenState* t : selected) t->paused = false;
  return static_cast<int>(selected.size());
}

int TweenManager::restart(const TweenFilter& filter, bool include_delay) {
  const auto selected = select(filter);
  for (TweenState* t : selected) restart(*t, include_delay);
  return static_cast<int>(selected.size());
}

int TweenManager::complete(const TweenFilter& filter) {
  const auto selected = select(filter);
  for (TweenState* t : selected) complete(*t);
  return static_cast<int>(selected.size());
}

int TweenManager::count(const TweenFilter& filter) const {
  int n = 0;
  for_each_selected(filter, [&](std::uint32_t) { ++n; });
  return n;
}

std::size_t TweenManager::active_count() const {
  return static_cast<std::size_t>(std::count_if(order_.begin(), order_.end(), [this](std::uint32_t slot) {
    const TweenState& t = at(slot);
    return !t.killed && t.life->alive;
  }));
}

}  // namespace engine
