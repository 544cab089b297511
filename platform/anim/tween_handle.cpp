/*
 * Finds the tween behind a handle anew on each call and acts on it only while it can be reached.
 * The setters and controls go through live(), which narrows held() to tweens that are not killed
 * and whose target lives. Setters return a copy of the handle, so a chain goes on quietly after
 * the tween has ended.
 */
#include "platform/anim/tween_handle.h"

#include "platform/anim/tween_manager.h"
#include "platform/core/engine.h"

namespace engine {

TweenHandle::TweenHandle(TweenManager& manager, std::uint32_t slot, std::uint32_t generation)
    : manager_(&manager), manager_life_(manager.life_token()), slot_(slot), generation_(generation) {}

std::optional<TweenRef> TweenHandle::held() const {
  // The manager pointer is plain, so its life token must be tested before the pointer is used. A
  // released slot gets a new generation, so an old handle doesn't reach the tween that takes the
  // slot next.
  if (!manager_ || !manager_life_->alive) return std::nullopt;
  return manager_->find(slot_, generation_);
}

std::optional<TweenRef> TweenHandle::live() const {
  auto t = held();
  if (t && !t->record.killed && t->details.life->alive) return t;
  return std::nullopt;
}

TweenHandle TweenHandle::set_delay(double seconds) const {
  if (auto t = live()) {
    t->details.delay = std::max(0.0, seconds);
    // Sends the tween through the manager's wait() again, the step that looks at the delay;
    // without it a tween already under way would ignore the new value.
    t->record.waiting = true;
  }
  return *this;
}

TweenHandle TweenHandle::set_ease(Ease ease) const {
  if (auto t = live()) t->record.ease = ease;
  return *this;
}

TweenHandle TweenHandle::set_loops(int loops, LoopType type) const {
  if (auto t = live()) {
    // Stored as given: the manager takes any negative number as endless and 0 as one loop.
    t->record.loops = loops;
    t->record.loop_type = type;
  }
  return *this;
}

TweenHandle TweenHandle::set_id(std::string id) const {
  if (auto t = live()) t->details.id = std::move(id);
  return *this;
}

TweenHandle TweenHandle::set_update(TweenClock clock) const {
  if (auto t = live()) t->record.clock = clock;
  return *this;
}

TweenHandle TweenHandle::set_relative(bool relative) const {
  if (auto t = live()) t->details.relative = relative;
  return *this;
}

TweenHandle TweenHandle::set_auto_kill(bool auto_kill) const {
  if (auto t = live()) t->details.auto_kill = auto_kill;
  return *this;
}

TweenHandle TweenHandle::on_complete(std::function<void()> callback) const {
  if (auto t = live()) t->details.on_complete = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::on_kill(std::function<void()> callback) const {
  if (auto t = live()) t->details.on_kill = std::move(callback);
  return *this;
}

void TweenHandle::pause() const {
  if (auto t = live()) t->record.paused = true;
}

void TweenHandle::play() const {
  if (auto t = live()) t->record.paused = false;
}

void TweenHandle::restart(bool include_delay) const {
  // The index is looked up for this call and not kept in the handle, because it shifts when killed
  // tweens are removed.
  if (auto t = live()) manager_->restart_at(t->index, include_delay);
}

void TweenHandle::kill(bool complete) const {
  if (auto t = live()) manager_->kill_at(t->index, complete);
}

void TweenHandle::complete() const {
  if (auto t = live()) manager_->complete_at(t->index);
}

bool TweenHandle::active() const { return live().has_value(); }

bool TweenHandle::playing() const {
  const auto t = live();
  return t && !t->record.paused && !t->record.completed;
}

bool TweenHandle::is_complete() const {
  // Uses held() so that a tween killed on completion still reads as complete until the manager
  // frees its slot.
  const auto t = held();
  return t && t->record.completed;
}

int TweenHandle::completed_loops() const {
  const auto t = live();
  if (!t || t->record.duration <= 0) return 0;
  // With a duration of 2 and 5 seconds elapsed this gives 2. The epsilon keeps rounding just below
  // a loop's end from losing that loop.
  return static_cast<int>((t->record.elapsed + FrameClock::kEpsilon) / t->record.duration);
}

}  // namespace engine
