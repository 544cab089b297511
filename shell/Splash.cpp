/*
 * Once the policy is accepted, sets the application-wide switches and stored keys first, then runs
 * a timed chain: the title moves for 2.5 s, the bar for 0.2 s, and the end of the bar's move loads
 * the next scene.
 */
#include "shell/Splash.h"

#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/device.h"

using namespace engine;

void Splash::OnPolicyAccepted() { StartSplash(); }

void Splash::reset_launch_keys() {
  Prefs::set_int("Sound_OnOff", 0);
  Prefs::set_int("Ads_Show_Counter", 0);
  Prefs::set_int("Show_Completion_Screen_On_MainMenu", 0);
  // Seeded only when absent, so its value survives later launches, unlike the three keys above.
  if (!Prefs::has_key("InApp_Review_Show")) Prefs::set_int("InApp_Review_Show", 0);
}

void Splash::StartSplash() {
  FillBar_Animator->set_enabled(true);
  Application::set_multi_touch_enabled(false);
  Screen::set_sleep_timeout(Device::kNeverSleep);
  Debug::set_log_enabled(false);
  reset_launch_keys();
  // The callback holds its own reference to the bar and so does not need this object.
  Ref<GameObject> bar = FillBar;
  tween::local_move_y(Title->transform(), 0, 2.5).set_ease(Ease::OutQuint).on_complete([bar] {
    tween::move_x(bar->transform(), 0, 0.2).on_complete([] { Scenes::load("_CutScene"); });
  });
}
