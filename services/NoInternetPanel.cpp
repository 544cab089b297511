/*
 * Pauses the game and hides the ads while the pop-up exists, and gives both back when it is
 * destroyed. start and on_destroy form a pair tied together by paused_, so closing the pop-up
 * means destroying its object, not merely hiding it. The retry button does this through
 * InternetPanelManager when the device is online; otherwise it leads to a toast or the Wi-Fi
 * picker.
 */
#include "services/NoInternetPanel.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/device/android_bridge.h"
#include "platform/media/audio_system.h"
#include "platform/device/android_intents.h"
#include "services/InternetPanelManager.h"
#include "services/ads/AdConstants.h"
#include "services/ads/AdsManager.h"
#include "services/ads/MobileToast.h"
#include "services/analytics/AnalyticsManager.h"

NoInternetPanel::NoInternetPanel() { EXPOSE_METHODS(&NoInternetPanel::Panel_RetryBtn); }

void NoInternetPanel::start() {
  if (game_object().destroy_pending()) return;  // removed before its first frame: it never pauses
  if (PauseTimeScale) engine::Time::set_time_scale(0);
  if (MuteAudioListner) engine::AudioListener::set_pause(true);
  // Set whichever options are on, because the banners are hidden and the event is reported in
  // either case.
  paused_ = true;
  if (AdsManager* manager = AdsManager::Instance()) manager->HideAllBanners();  // remembers what was showing
  AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "InternetPopup", "Show"});
}

void NoInternetPanel::on_destroy() {
  // A pop-up removed before its first frame paused and hid nothing, so it has nothing to give back.
  if (!paused_) return;
  // The two options are read again here, so changing one while the pop-up is up would leave the
  // resume out of step with the pause. The time scale returns to 1, not to an earlier value.
  if (PauseTimeScale) engine::Time::set_time_scale(1);
  if (MuteAudioListner) engine::AudioListener::set_pause(false);
  if (AdsManager* manager = AdsManager::Instance()) manager->ResumeAllBanners();
  AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "InternetPopup", "Hide"});
}

void NoInternetPanel::Panel_RetryBtn() {
  // Still offline: the pop-up stays and the user gets help instead.
  if (!AdConstants::InternetAvailable()) return ShowToast();
  AdsManager* manager = AdsManager::Instance();
  // Hide(true) makes the manager destroy the pop-up and clear its own reference, so the next
  // offline result can create a new one. Without a live ad manager and panel manager the button
  // changes nothing.
  if (InternetPanelManager* panels = manager ? manager->InternetPanel.get_if_alive() : nullptr) panels->Hide(true);
}

void NoInternetPanel::ShowToast() {
  if (engine::Application::system_language() == "English") return MobileToast::Show("No Internet Connection!", false);
  try {
    // A missing activity also arrives here as an exception and so ends in the toast.
    OpenWifiSettings();
  } catch (...) {
    MobileToast::Show("No Internet Connection!", false);
  }
}

void NoInternetPanel::OpenWifiSettings() {
  engine::Engine& e = engine::current_engine();
  auto& bridge = engine::system_of<engine::AndroidBridge>(e);
  auto& intents = engine::system_of<engine::AndroidIntents>(e);
  std::optional<engine::JavaObject> activity = bridge.get_static_object(engine::AndroidBridge::kPlayerClass, "currentActivity");
  // Checked before the context and the intent are obtained, so this throw leaves neither of them
  // behind.
  if (!activity) throw engine::AndroidJavaException("java.lang.NullPointerException: no current activity");
  const engine::JavaObject context = intents.get_application_context(*activity);
  const engine::JavaObject intent = intents.new_intent();
  // The action name is read from the Android class at run time instead of being spelled out here.
  intents.set_action(intent, intents.get_static_string(engine::AndroidIntents::kWifiManagerClass, "ACTION_PICK_WIFI_NETWORK"));
  intents.start_activity(*activity, intent);
  intents.release(intent);
  intents.release(context);
}
