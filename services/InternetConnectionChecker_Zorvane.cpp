/*
 * Shows a panel when the network is not reachable and schedules a pause that stops game time and
 * silences the listener. Opening the Wi-Fi settings from the panel is the way out: it cancels or
 * undoes that pause, reports the event and hides the panel, whether or not Android could start the
 * settings. The pause and the resume act on the global time scale and listener volume, so they
 * affect the whole game and not just this panel.
 */
#include "services/InternetConnectionChecker_Zorvane.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/device/android_bridge.h"
#include "platform/media/audio_system.h"
#include "platform/device/android_intents.h"
#include "platform/sdk/network_reachability.h"
#include "services/ads/AdsManager.h"
#include "services/analytics/AnalyticsManager.h"

namespace {

constexpr double kPauseDelaySeconds = 1;

void StartWifiSettings(engine::Engine& e) {
  // The activity is looked up before the intent is created, so the throw for a missing one leaves
  // no intent to release.
  std::optional<engine::JavaObject> activity =
      engine::system_of<engine::AndroidBridge>(e).get_static_object(engine::AndroidBridge::kPlayerClass, "currentActivity");
  if (!activity) throw engine::AndroidJavaException("java.lang.NullPointerException: no current activity");
  auto& intents = engine::system_of<engine::AndroidIntents>(e);
  const engine::JavaObject intent = intents.new_intent(std::string(engine::AndroidIntents::kActionWifiSettings));
  try {
    intents.start_activity(*activity, intent);
  } catch (...) {
    // The intent is released here on failure and after the try block on success; the rethrow
    // passes the failure to OpenWifiSettingsPanel, which absorbs it.
    intents.release(intent);
    throw;
  }
  intents.release(intent);
}

}  // namespace

InternetConnectionChecker_Zorvane::InternetConnectionChecker_Zorvane() {
  EXPOSE_METHODS(&InternetConnectionChecker_Zorvane::Checking_Internet_Connection_Func,
                 &InternetConnectionChecker_Zorvane::OpenWifiSettingsPanel,
                 &InternetConnectionChecker_Zorvane::SHowHide_Banner,
                 &InternetConnectionChecker_Zorvane::Disable_TimeScal_AudioListener);
}

void InternetConnectionChecker_Zorvane::awake() {
  // A later checker does not replace one that is already held.
  if (!Instance) Instance = this;
}

void InternetConnectionChecker_Zorvane::Checking_Internet_Connection_Func() {
  // Every state other than NotReachable counts as online, even if no host would answer, because
  // nothing is pinged here.
  if (engine::system_of<engine::Network>(engine()).reachability() != engine::NetworkReachability::NotReachable) return;
  No_InterNetConnection_Panel->set_active(true);
  // The pause is scheduled by name, so this string must match the method's name and the string
  // given to cancel_invoke.
  invoke("Disable_TimeScal_AudioListener", kPauseDelaySeconds);
}

void InternetConnectionChecker_Zorvane::Disable_TimeScal_AudioListener() {
  engine::Time::set_time_scale(0);
  engine::AudioListener::set_volume(0);
}

void InternetConnectionChecker_Zorvane::OpenWifiSettingsPanel() {
  try {
    StartWifiSettings(engine());
  } catch (...) {
    // The settings may not open on this device; the game resumes all the same.
  }
  // A pause still pending from the panel's opening would freeze the game after the panel has closed.
  cancel_invoke("Disable_TimeScal_AudioListener");
  // Both go back to the fixed value 1, not to values saved when the pause began.
  engine::Time::set_time_scale(1);
  engine::AudioListener::set_volume(1);
  AnalyticsManager::ReportDesignEvent("user_turn_on_internet");
  PopUp_Close_Sound->play();
  No_InterNetConnection_Panel->set_active(false);
}

void InternetConnectionChecker_Zorvane::SHowHide_Banner() {
  // Without an ad manager neither call is made.
  if (AdsManager* manager = AdsManager::Instance()) {
    manager->ShowBanner();
    manager->HideMREC();
  }
}
