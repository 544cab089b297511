#include "platform/anim/tween_manager.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/anim/tween_values.h"
#include "platform/core/engine.h"

namespace engine {
namespace {
constexpr double kEpsilon = FrameClock::kEpsilon;

int total_loops(const TweenRecord& t) { return t.loops < 0 ? -1 : std::max(1, t.loops); }

// The loop a tween is in at a time: floor((elapsed + epsilon) / duration). Mostly it is the loop it was
// last found in, which two products confirm with a margin far wider than their rounding; only near a
// loop's bounds does it divide. Either way the answer is the division's, to the bit.
int loop_at(TweenRecord& t, double elapsed) {
  constexpr double kBelowOne = 1 - 1e-12, kAboveOne = 1 + 1e-12;
  const double x = elapsed + kEpsilon;
  const int hint = t.loop_hint;
  if (x < t.duration * (hint + 1.0) * kBelowOne && x >= t.duration * hint * kAboveOne) return hint;
  t.loop_hint = static_cast<int>(std::floor(x / t.duration));
  return t.loop_hint;
}

// The local setters of a transform, which most tweens write, are called here directly; false for the
// rest, which go through the general writer.
bool write_local(const TweenRecord& t, Vec3 v) {
  if (t.axes != 0b111) return false;
  switch (t.property) {
    case TweenProperty::LocalPosition: t.target.transform->set_local_position(v); return true;
    case TweenProperty::LocalScale: t.target.transform->set_local_scale(v); return true;
    case TweenProperty::LocalRotation: t.target.transform->set_local_euler_angles(v); return true;
    default: return false;
  }
}

void write_value(const TweenRecord& t, Vec3 v) {
  if (!write_local(t, v)) write_tween_value(t, v);
}

// The common case of a frame, kept inline: a straight tween past its start that stays within its loops.
// Anything else (its delay, its start, its end, a jump or a shake) is left untouched for the full path.
bool advance_within_loops(TweenRecord& t, double dt) {
  if (t.waiting || t.shape != TweenShape::Straight || t.duration <= 0) return false;
  const double elapsed = t.elapsed + dt;
  const int loops = total_loops(t);
  if (loops > 0 && elapsed + kEpsilon >= t.duration * loops) return false;
  t.elapsed = elapsed;
  const int loop = loop_at(t, elapsed);
  const double progress = std::clamp((elapsed - loop * t.duration) / t.duration, 0.0, 1.0);
  write_value(t, straight_value_at(t, loop, static_cast<float>(progress)));
  return true;
}
}  // namespace

bool TweenFilter::matches(const TweenRecord& record, const TweenDetails& details) const {
  if (record.killed) return false;
  if (target && details.target != target) return false;
  if (id && details.id != *id) return false;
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
    TweenRecord& t = record_of(slot);
    if (t.killed || (component && details_[slot].life != component->life_token())) continue;
    mark_killed(t);
  }
}

TweenManager::~TweenManager() { life_->alive = false; }

void TweenManager::mark_killed(TweenRecord& record) {
  record.killed = true;
  ++unreleased_kills_;
}

std::uint32_t TweenManager::take_slot() {
  if (!free_slots_.empty()) {
    const std::uint32_t slot = free_slots_.back();
    free_slots_.pop_back();
    return slot;
  }
  details_.push_back({});
  return static_cast<std::uint32_t>(details_.size() - 1);
}

TweenHandle TweenManager::add(NewTween tween) {
  TweenRecord& made = tween.record;
  TweenDetails& made_details = tween.details;
  made.hold_frame = engine_.clock().frame_count();
  made.waiting = true;
  if (finishing_) {
    made_details.carry = finishing_overflow_;
    made_details.carry_clock = finishing_clock_;
  }
  const std::uint32_t slot = take_slot();
  TweenDetails& details = details_[slot];
  made_details.generation = details.generation;
  made_details.index = static_cast<std::uint32_t>(running_.size());
  made.slot = slot;
  details = std::move(made_details);
  running_.push_back(made);
  if (!details.life->alive) mark_killed(running_.back());  // made for something already destroyed: never runs
  by_target_[details.target].push_back(slot);
  return TweenHandle(*this, slot, details.generation);
}

std::optional<TweenRef> TweenManager::find(std::uint32_t slot, std::uint32_t generation) {
  if (slot >= details_.size()) return std::nullopt;
  TweenDetails& details = details_[slot];
  if (details.generation != generation) return std::nullopt;
  return TweenRef{running_[details.index], details, details.index};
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
  const std::size_t count = running_.size();  // tweens made during the pass wait for the next frame
  for (std::size_t i = 0; i < count; ++i) {
    TweenRecord& t = running_[i];
    if (t.killed) continue;  // destroyed targets' tweens were killed when they were destroyed
    if (t.paused || t.completed || t.hold_frame == frame) continue;
    const double dt = t.clock == TweenClock::Scaled ? scaled : unscaled;
    if (!advance_within_loops(t, dt)) advance(i, dt);
  }
  release_killed();
}

// Frees the slots of killed tweens, whose handles read as ended from now on, and closes the gaps
// they leave in the dense array without changing the order of the rest.
void TweenManager::release_killed() {
  if (unreleased_kills_ == 0) return;
  unreleased_kills_ = 0;
  std::size_t kept = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    const TweenRecord& t = running_[i];
    if (t.killed) {
      release(t);
      continue;
    }
    if (kept != i) running_[kept] = t;
    details_[t.slot].index = static_cast<std::uint32_t>(kept);
    ++kept;
  }
  running_.shrink_to(kept);
}

void TweenManager::release(const TweenRecord& record) {
  TweenDetails& details = details_[record.slot];
  auto owned = by_target_.find(details.target);
  std::erase(owned->second, record.slot);
  if (owned->second.empty()) by_target_.erase(owned);
  const std::uint32_t next_generation = details.generation + 1;
  details = TweenDetails{};  // lets go of the callbacks' captures and the target's life
  details.generation = next_generation;
  free_slots_.push_back(record.slot);
}

void TweenManager::advance(std::size_t index, double dt) {
  TweenRecord& t = running_[index];
  if (t.waiting) {
    const std::optional<double> left = wait(t, dt);
    if (!left) return;
    dt = *left;
  }
  t.elapsed += dt;
  evaluate(index);
}

// A carry, a delay and the start values, before the tween's own time runs: what is left of dt once
// they are through, or none while the delay lasts.
std::optional<double> TweenManager::wait(TweenRecord& t, double dt) {
  TweenDetails& d = details_[t.slot];
  if (d.carry > 0) {
    if (t.clock == d.carry_clock) dt += d.carry;
    d.carry = 0;
  }
  if (d.delay_elapsed + kEpsilon < d.delay) {
    d.delay_elapsed += dt;
    if (d.delay_elapsed + kEpsilon < d.delay) return std::nullopt;
    dt = std::max(0.0, d.delay_elapsed - d.delay);
  }
  if (!t.started) start(t, d);
  t.waiting = false;
  return dt;
}

void TweenManager::start(TweenRecord& record, TweenDetails& details) {
  take_start_values(record, details, engine_.random());
  record.started = true;
}

void TweenManager::evaluate(std::size_t index) {
  TweenRecord& t = running_[index];
  const int loops = total_loops(t);
  if (t.duration <= 0 || (loops > 0 && t.elapsed + kEpsilon >= t.duration * loops)) {
    apply(t, std::max(loops, 1) - 1, 1);
    finish(index, std::max(0.0, t.elapsed - t.duration * std::max(loops, 1)));
    return;
  }
  const int loop = loop_at(t, t.elapsed);
  const double progress = std::clamp((t.elapsed - loop * t.duration) / t.duration, 0.0, 1.0);
  apply(t, loop, static_cast<float>(progress));
}

void TweenManager::apply(const TweenRecord& t, int loop, float progress) const {
  if (t.shape == TweenShape::Straight) {
    write_value(t, straight_value_at(t, loop, progress));
  } else {
    write_value(t, shaped_value_at(t, details_[t.slot], loop, progress));
  }
}

void TweenManager::finish(std::size_t index, double overflow) {
  TweenRecord& t = running_[index];  // records stay put while callbacks add tweens
  const TweenDetails& d = details_[t.slot];
  t.completed = true;
  if (d.on_complete) {
    const auto callback = d.on_complete;  // a copy: the callback may replace it or restart the tween
    struct Finishing {  // marks the completion that runs, also when the callback throws
      TweenManager& m;
      bool outer;
      TweenClock outer_clock;
      double outer_overflow;
      ~Finishing() {
        m.finishing_ = outer;
        m.finishing_clock_ = outer_clock;
        m.finishing_overflow_ = outer_overflow;
      }
    } finishing{*this, std::exchange(finishing_, true), std::exchange(finishing_clock_, t.clock),
                std::exchange(finishing_overflow_, overflow)};
    guarded_call(engine_, {nullptr, d.target, "tween completion"}, callback);
  }
  if (t.completed && d.auto_kill && !t.killed) kill_at(index, false);
}

void TweenManager::kill_at(std::size_t index, bool complete_first) {
  TweenRecord& t = running_[index];
  if (t.killed) return;
  TweenDetails& d = details_[t.slot];
  if (!d.life->alive) {
    mark_killed(t);
    return;
  }
  if (complete_first && !t.completed) {
    const bool auto_kill = d.auto_kill;
    d.auto_kill = false;
    complete_at(index);
    d.auto_kill = auto_kill;
    if (t.killed) return;
  }
  mark_killed(t);
  if (d.on_kill) {
    const auto callback = d.on_kill;
    guarded_call(engine_, {nullptr, d.target, "tween kill"}, callback);
  }
}

void TweenManager::complete_at(std::size_t index) {
  TweenRecord& t = running_[index];
  TweenDetails& d = details_[t.slot];
  if (t.killed || t.completed || !d.life->alive) return;
  if (!t.started) start(t, d);
  d.delay_elapsed = d.delay;
  const int loops = total_loops(t);
  // An endless tween completes at the end of the loop it is in.
  const int last = loops > 0 ? loops - 1
                             : (t.duration > 0 ? static_cast<int>(std::floor((t.elapsed + kEpsilon) / t.duration)) : 0);
  t.elapsed = t.duration * (last + 1);
  apply(t, last, 1);
  finish(index, 0);
}

void TweenManager::restart_at(std::size_t index, bool include_delay) {
  TweenRecord& t = running_[index];
  TweenDetails& d = details_[t.slot];
  if (t.killed || !d.life->alive) return;
  if (t.started) apply(t, 0, 0);
  t.elapsed = 0;
  d.delay_elapsed = include_delay ? 0 : d.delay;
  t.completed = false;
  t.paused = false;
  t.waiting = true;
  t.hold_frame = engine_.clock().frame_count();
}

template <class Fn>
void TweenManager::for_each_selected(const TweenFilter& filter, Fn&& fn) const {
  auto offer = [&](std::uint32_t slot) {
    const TweenDetails& d = details_[slot];
    if (filter.matches(running_[d.index], d) && d.life->alive) fn(slot);
  };
  if (!filter.target) {
    for (std::size_t i = 0; i < running_.size(); ++i) offer(running_[i].slot);
  } else if (auto owned = by_target_.find(filter.target); owned != by_target_.end()) {
    for (std::uint32_t slot : owned->second) offer(slot);
  }
}

std::vector<std::uint32_t> TweenManager::select(const TweenFilter& filter) const {
  std::vector<std::uint32_t> out;
  for_each_selected(filter, [&](std::uint32_t slot) { out.push_back(slot); });
  return out;
}

int TweenManager::kill(const TweenFilter& filter, bool complete_first) {
  const auto selected = select(filter);
  for (std::uint32_t slot : selected) kill_at(details_[slot].index, complete_first);
  return static_cast<int>(selected.size());
}

int TweenManager::pause(const TweenFilter& filter) {
  const auto selected = select(filter);
  for (std::uint32_t slot : selected) record_of(slot).paused = true;
  return static_cast<int>(selected.size());
}

int TweenManager::play(const TweenFilter& filter) {
  const auto selected = select(filter);
  for (std::uint32_t slot : selected) record_of(slot).paused = false;
  return static_cast<int>(selected.size());
}

int TweenManager::restart(const TweenFilter& filter, bool include_delay) {
  const auto selected = select(filter);
  for (std::uint32_t slot : selected) restart_at(details_[slot].index, include_delay);
  return static_cast<int>(selected.size());
}

int TweenManager::complete(const TweenFilter& filter) {
  const auto selected = select(filter);
  for (std::uint32_t slot : selected) complete_at(details_[slot].index);
  return static_cast<int>(selected.size());
}

int TweenManager::count(const TweenFilter& filter) const {
  int n = 0;
  for_each_selected(filter, [&](std::uint32_t) { ++n; });
  return n;
}

std::size_t TweenManager::active_count() const {
  std::size_t n = 0;
  for (std::size_t i = 0; i < running_.size(); ++i) {
    const TweenRecord& t = running_[i];
    if (!t.killed && details_[t.slot].life->alive) ++n;
  }
  return n;
}

}  // namespace engine
