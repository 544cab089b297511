/*
 * Runs the countdown as a routine that writes the label once a second, while update watches for a
 * press that cancels it. Finishing and cancelling both hide the first child, but only a countdown
 * that runs to its end calls onComplete.
 */
#include "shell/AdTimerIndicationScript.h"

#include <cstdio>
#include <string>
#include <utility>

#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"

using namespace engine;

namespace {

constexpr float kCancelledAdTime = 3;

// Meant for single digits: 3 gives "0:03".
std::string countdown_label(float seconds) {
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.0f", seconds);
  return std::string("0:0") + digits;
}

}  // namespace

AdTimerIndicationScript::AdTimerIndicationScript() {
  EXPOSE_METHODS(&AdTimerIndicationScript::StopAD);
  REQUIRE_FIELDS(countDownText);
}

void AdTimerIndicationScript::awake() {
  timerObj = game_object().child(0);
  // Taken before anything scales the child. A cancel sets its scale to 0 and a finished countdown
  // tweens it there, so ShowAdShowingText needs this copy to make it visible again.
  const Vec3 scale = timerObj->transform().local_scale();
  originalScale = {scale.x, scale.y};
  instance = this;
}

void AdTimerIndicationScript::ShowAdShowingText(int count, std::function<void()> onComplete) {
  timerObj->transform().set_local_scale({originalScale.x, originalScale.y, 0});
  timerObj->set_active(true);
  countdown_started_ = true;
  countdown_ = start_routine(Countdown(count, std::move(onComplete)));
}

Routine AdTimerIndicationScript::Countdown(int count, std::function<void()> onComplete) {
  adTime = static_cast<float>(count);
  isCountDownRunning = true;
  // Zero is shown too: a count of 3 gives "0:03", "0:02", "0:01" and "0:00", a second each, so
  // onComplete comes after about four seconds.
  while (adTime > -1) {
    countDownText->set_text(countdown_label(adTime));
    adTime -= 1;
    co_await wait_seconds(1);
  }
  isCountDownRunning = false;
  adTime = static_cast<float>(count);
  timerObj->set_active(false);
  if (onComplete) onComplete();
  tween::scale(timerObj->transform(), 0, 0.5);
}

void AdTimerIndicationScript::hide_indicator() {
  adTime = kCancelledAdTime;
  timerObj->transform().set_local_scale({0, 0, 0});
  isCountDownRunning = false;
  timerObj->set_active(false);
  stop_routine(countdown_);
}

void AdTimerIndicationScript::StopAD() {
  // Before the first countdown there is no routine to stop, so the call does nothing.
  if (countdown_started_) hide_indicator();
}

void AdTimerIndicationScript::update() {
  if (!Input::get_mouse_button(0)) {
    isMouseDown = false;
    idleTimer += static_cast<float>(Time::delta_time());
    return;
  }
  // A held press is handled once, on the frame it goes down; isMouseDown is cleared only after the
  // release.
  if (isMouseDown) return;
  isMouseDown = true;
  if (idleTimer > 0) {
    hide_indicator();
    idleTimer = 0;
  }
}
