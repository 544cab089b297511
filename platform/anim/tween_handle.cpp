#include "platform/anim/tween_handle.h"

#include "platform/anim/tween_manager.h"
#include "platform/core/engine.h"

namespace engine {

TweenHandle::TweenHandle(TweenManager& manager, std::uint32_t slot, std::uint32_t generation)
    : manager_(&manager), manager_life_(manager.life_token()), slot_(slot), generation_(generation) {}

TweenState* TweenHandle::record() const {
  if (!manager_ || !manager_life_->alive) return nullptr;
  return manager_->find(slot_, generation_);
}

TweenState* TweenHandle::live() const {
  TweenState* t = record();
  return t && !t->killed && t->life->alive ? t : nullptr;
}

TweenHandle TweenHandle::set_delay(double seconds) const {
  if (auto* t = live()) t->delay = std::max(0.0, seconds);
  return *this;
}

TweenHandle TweenHandle::set_ease(Ease ease) const {
  if (auto* t = live()) t->ease = ease;
  return *this;
}

TweenHandle TweenHandle::set_loops(int loops, LoopType type) const {
  if (auto* t = live()) {
    t->loops = loops;
    t->loop_type = type;
  }
  return *this;
}

TweenHandle TweenHandle::set_id(std::string id) const {
  if (auto* t = live()) t->id = std::move(id);
  return *this;
}

TweenHandle TweenHandle::set_update(TweenClock clock) const {
  if (auto* t = live()) t->clock = clock;
  return *this;
}

TweenHandle TweenHandle::set_relative(bool relative) const {
  if (auto* t = live()) t->relative = relative;
  return *this;
}

TweenHandle TweenHandle::set_auto_kill(bool auto_kill) const {
  if (auto* t = live()) t->auto_kill = auto_kill;
  return *this;
}

TweenHandle TweenHandle::on_complete(std::function<void()> callback) const {
  if (auto* t = live()) t->on_complete = std::move(callback);
  return *this;
}

TweenHandle TweenHandle::on_kill(std::function<void()> callback) const {
  if (auto* t = live()) t->on_kill = std::move(callback);
  return *this;
}

void TweenHandle::pause() const {
  if (auto* t = live()) t->paused = true;
}

void TweenHandle::play() const {
  if (auto* t = live()) t->paused = false;
}

void TweenHandle::restart(bool include_delay) const {
  if (auto* t = live()) manager_->restart(*t, include_delay);
}

void TweenHandle::kill(bool complete) const {
  if (auto* t = live()) manager_->kill(*t, complete);
}

void TweenHandle::complete() const {
  if (auto* t = live()) manager_->complete(*t);
}

bool TweenHandle::active() const { return live() != nullptr; }

bool TweenHandle::playing() const {
  const auto* t = live();
  return t && !t->paused && !t->completed;
}

bool TweenHandle::is_complete() const {
  const TweenState* t = record();
  return t && t->completed;
}

int TweenHandle::completed_loops() const {
  const auto* t = live();
  if (!t || t->duration <= 0) return 0;
  return static_cast<int>((t->elapsed + FrameClock::kEpsilon) / t->duration);
}

}  // namespace engine
