#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/anim/ease.h"
#include "platform/anim/tween_types.h"
#include "platform/core/object.h"

namespace engine {

class TweenManager;
struct TweenRef;

// A weak handle to one fluent tween. Setters chain and return the handle; once the tween has ended
// (completed, killed, or its target destroyed) every call does nothing and the queries read false.
class TweenHandle {
 public:
  TweenHandle() = default;
  TweenHandle(TweenManager& manager, std::uint32_t slot, std::uint32_t generation);

  TweenHandle set_delay(double seconds) const;  // before the start; restart replays it
  TweenHandle set_ease(Ease ease) const;
  TweenHandle set_loops(int loops, LoopType type = LoopType::Restart) const;  // -1: endless
  TweenHandle set_id(std::string id) const;
  TweenHandle set_update(TweenClock clock) const;
  TweenHandle set_relative(bool relative = true) const;  // the end value is added to the start value
  TweenHandle set_auto_kill(bool auto_kill) const;       // false: a completed tween stays, restartable
  TweenHandle on_complete(std::function<void()> callback) const;  // once, after the last loop
  TweenHandle on_kill(std::function<void()> callback) const;      // when killed or after completing

  void pause() const;
  void play() const;
  void restart(bool include_delay = true) const;
  void kill(bool complete = false) const;
  void complete() const;

  [[nodiscard]] bool active() const;   // alive and not killed
  [[nodiscard]] bool playing() const;  // active, not paused, not completed
  [[nodiscard]] bool is_complete() const;
  [[nodiscard]] int completed_loops() const;

 private:
  [[nodiscard]] std::optional<TweenRef> held() const;  // killed or not, while the manager still holds it
  [[nodiscard]] std::optional<TweenRef> live() const;

  TweenManager* manager_ = nullptr;
  std::shared_ptr<LifeToken> manager_life_;
  std::uint32_t slot_ = 0;
  std::uint32_t generation_ = 0;
};

}  // namespace engine
