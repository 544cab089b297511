#pragma once
#include <string>

#include "platform/anim/ease.h"
#include "platform/anim/tween_handle.h"
#include "platform/anim/tween_types.h"
#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// What a placed tween animation animates on its own object.
enum class TweenAnimationType { Move, LocalMove, Rotate, LocalRotate, Scale, Fade, Fill };

// A tween placed on a scene object in the scene data, played, paused and restarted from code by its id
// ("RotateThe Wheel", "step_1"...). Its tween is made when the component wakes: playing at once with
// autoplay, else paused until played or restarted. It is not killed when it completes (unless auto_kill),
// so a restart plays it again from its start values.
class TweenAnimation : public Component {
 public:
  // Scene data.
  TweenAnimationType type = TweenAnimationType::LocalMove;
  Vec3 end_value{};  // fade and fill use end_value.x
  double duration = 1;
  double delay = 0;
  Ease ease = kDefaultEase;
  int loops = 1;  // -1: endless
  LoopType loop_type = LoopType::Restart;
  RotateMode rotate_mode = RotateMode::Fast;
  bool relative = false;
  bool autoplay = true;
  bool auto_kill = false;
  std::string id;

  void play() { tween_.play(); }
  void pause() { tween_.pause(); }
  void restart() { tween_.restart(true); }
  // The tweens with this id on this component's object (all its placed animations and code tweens).
  int play_by_id(std::string_view id_to_play);
  int pause_by_id(std::string_view id_to_pause);
  int restart_by_id(std::string_view id_to_restart);

  [[nodiscard]] const TweenHandle& tween() const { return tween_; }

  void awake() override;
  void on_destroy() override;

 private:
  TweenHandle make_tween();
  TweenHandle tween_;
};

}  // namespace engine
