/*
 * Fixes the frame rate at 60 and, if there are templates, runs a timed routine that spawns one
 * random balloon per step.
 */
#include "shell/LevelCompleteScreen.h"

#include "platform/core/facades.h"

using namespace engine;

void LevelCompleteScreen::start() {
  Time::set_target_frame_rate(60);
  // An empty list ends here, so release_balloon can index it without a check.
  if (balloonTemplates.empty()) {
    Debug::log_warning("The level-complete screen " + name() + " has no balloon templates");
    return;
  }
  start_routine(balloon_shower());
}

Routine LevelCompleteScreen::balloon_shower() {
  co_await wait_seconds(1);
  for (int i = 0; i < kBalloons; ++i) {
    release_balloon();
    co_await wait_seconds(0.75);
  }
}

void LevelCompleteScreen::release_balloon() {
  const auto& path = balloonTemplates[static_cast<std::size_t>(RandomRange::range(0, static_cast<int>(balloonTemplates.size())))];
  GameObject* balloon = Objects::instantiate(path, balloonsParent.get());
  // The draw gives 0, 1 or 2, and only 0 means left, with x between -800 and -370.
  const bool from_right = RandomRange::range(0, 3) != 0;
  const int x = from_right ? RandomRange::range(370, 800) : RandomRange::range(-800, -370);
  balloon->transform().set_local_position({static_cast<float>(x), -682, 0});
  balloon->transform().set_local_scale({0.5f, 0.5f, 0.5f});
  balloon->set_active(true);
}
