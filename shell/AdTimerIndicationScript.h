#pragma once
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/widgets/text.h"
#include "shell/scene_fields.h"

// A countdown that announces an ad ("0:03", "0:02", ...) on its first child, and that any press after
// an idle moment cancels. Nothing in the game starts a countdown.
class AdTimerIndicationScript : public engine::Behaviour, public SceneFields {
 public:
  engine::Ref<engine::Text> countDownText;
  float adTime = 5;
  bool isCountDownRunning = false;
  float idleTimer = 0;  // seconds the primary pointer has been up
  bool isMouseDown = false;
  // Set when created.
  engine::Ref<engine::GameObject> timerObj;  // the first child
  engine::Vec2 originalScale{};              // its x and y scale
  static inline engine::Ref<AdTimerIndicationScript> instance;

  AdTimerIndicationScript();
  void awake() override;
  void update() override;

  // Counts down from `count` one scaled second a step, then calls onComplete; nothing calls it.
  void ShowAdShowingText(int count, std::function<void()> onComplete);
  void StopAD();

 private:
  engine::Routine Countdown(int count, std::function<void()> onComplete);
  void hide_indicator();

  engine::RoutineHandle countdown_;
  bool countdown_started_ = false;
};
