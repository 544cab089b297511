/*
 * Stops and restarts game time together with the pause panel. Retry and Exit set the time scale
 * back to 1 before they hand over, because it is a global setting and the next scene would
 * otherwise begin at a standstill.
 */
#include "race/Pause.h"

#include "platform/core/facades.h"
#include "shell/scene_hand_over.h"

using namespace engine;

Pause::Pause() {
  EXPOSE_METHODS(&Pause::Pausing, &Pause::Resume, &Pause::Retry, &Pause::Exit);
  REQUIRE_FIELDS(PauseMen, loadingText);
}

void Pause::Pausing() {
  Time::set_time_scale(0);
  PauseMen->set_active(true);
}

void Pause::Resume() {
  Time::set_time_scale(1);
  PauseMen->set_active(false);
}

void Pause::Retry() {
  Time::set_time_scale(1);
  hand_over_to(Scenes::active_name());
}

void Pause::Exit() {
  loadingText->set_text("Please Wait ...");
  Time::set_time_scale(1);
  hand_over_to(menuLevelName);
}
