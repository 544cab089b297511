/*
 * Runs the loading curtain as a chain of tween callbacks: start counts the opening, settles the ad
 * choice and asks for the banner, the title animation leads to title_in, and that schedules the
 * interstitial and starts the bar. The end of the bar deactivates the object. Ad failures are
 * logged and swallowed, so they cannot stop the chain.
 */
#include "shell/Loading.h"

#include <string>

#include "platform/anim/table_tween.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "services/ads/AdsManager.h"
#include "shell/AdsIdsDef.h"
#include "shell/TweenHelperSplash.h"

using namespace engine;

namespace {

constexpr const char* kCounterKey = "Ads_Show_Counter";
constexpr int kOffersAboveCounter = 3;
constexpr float kBarEndX = 315;
constexpr double kBarSeconds = 2;

bool is_mini_game(const std::string& scene) { return scene == "Washing" || scene == "Fueling" || scene == "Assembling"; }

// Rethrows the exception being handled to find its type, so it may be called only from inside a
// catch block; elsewhere the bare throw ends the program.
void log_failure(const char* step) {
  try {
    throw;
  } catch (const std::exception& e) {
    Debug::log(e.what());
  } catch (...) {
    Debug::log(std::string(step) + " failed with an exception of unknown type");
  }
}

}  // namespace

Loading::Loading() {
  EXPOSE_METHODS(&Loading::ShowInterstitial_WithDelay);
  REQUIRE_FIELDS(Title, Fill_Bar, FillBar_Particles);
}

void Loading::start() {
  Prefs::set_int(kCounterKey, Prefs::get_int(kCounterKey) + 1);
  decide_show_ads();
  if (!Destroy_Banner) request_banner();
  animate_title();
}

// The scene name outranks the category flags. With neither flag set, the field keeps the value it
// had.
void Loading::decide_show_ads() {
  if (Scenes::active_name() == "Washing") Show_Ads_Bool = true;
  else if (AdsIdsDef::Is_Construction) Show_Ads_Bool = true;
  else if (AdsIdsDef::Is_Destruction) Show_Ads_Bool = false;
}

void Loading::request_banner() {
  try {
    AdsManager* ads = AdsManager::Instance();
    if (!ads) throw MissingObjectError("There is no live ad manager to show the banner.");
    ads->ShowBanner();
  } catch (...) {
    log_failure("ShowBanner");
  }
}

void Loading::animate_title() {
  Ref<Loading> self = this;
  Transform& title = Title->transform();
  // Growing and shrinking take 0.5 s each, so title_in runs after 1 s, beside the vertical move.
  // Each callback checks self, as the curtain may be gone by then.
  tween::scale(title, {1.1f, 1.1f, 1}, 0.5).on_complete([self] {
    if (!self) return;
    tween::scale(self->Title->transform(), {1, 1, 1}, 0.5).on_complete([self] {
      if (self) self->title_in();
    });
  });
  tween::local_move_y(title, -115, 0.5).on_complete([self] {
    if (self) tween::local_move_y(self->Title->transform(), 75, 0.5);
  });
}

void Loading::title_in() {
  if (auto* pulse = Title->get_component<TweenScaleHelperSplash>()) pulse->set_enabled(true);
  table_tween::resume(*Title);
  Show_Ads_DelayTime = 0.85f;
  try {
    // The 0.85 s delay ends within the 2 s bar, while the curtain is still active.
    if (Show_Ads_Bool && Prefs::get_int(kCounterKey) > kOffersAboveCounter)
      invoke("ShowInterstitial_WithDelay", Show_Ads_DelayTime);
  } catch (...) {
    log_failure("The interstitial decision");
  }
  fill_bar();
}

void Loading::fill_bar() {
  tween::local_move_x(FillBar_Particles->transform(), kBarEndX, kBarSeconds).set_ease(Ease::Linear);
  // Mini-games move the bar to local x 315, other scenes to world x 0.
  TweenHandle bar = is_mini_game(Scenes::active_name())
                        ? tween::local_move_x(Fill_Bar->transform(), kBarEndX, kBarSeconds).set_ease(Ease::Linear)
                        : tween::move_x(Fill_Bar->transform(), 0, kBarSeconds);
  Ref<Loading> self = this;
  bar.on_complete([self] {
    if (self) self->game_object().set_active(false);
  });
}

void Loading::ShowInterstitial_WithDelay() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) {
    Debug::log("No live ad manager: the curtain offers no interstitial");
    return;
  }
  ads->ShowInterstitial(Scenes::active_name());
}
