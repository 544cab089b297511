/*
 * Fills a loading bar frame by frame once the policy is accepted, then loads the next scene.
 */
#include "services/SplashLoadingDummy.h"

#include "platform/core/facades.h"

SplashLoadingDummy::SplashLoadingDummy() { EXPOSE_METHODS(&SplashLoadingDummy::LoadNextLevel); }

void SplashLoadingDummy::OnPolicyAccepted() { start_routine(LoadNextLevel()); }

engine::Routine SplashLoadingDummy::LoadNextLevel() {
  float t = 0;
  for (;;) {
    // Tested before the bar advances, so the full bar gets a frame before the scene loads.
    if (t >= 1) {
      engine::Scenes::load(SceneToLoadIndex);
      co_return;
    }
    t += static_cast<float>(engine::Time::delta_time()) / LoadingDuration;
    LoadingBar->set_fill_amount(t);
    co_await engine::next_frame();
  }
}
