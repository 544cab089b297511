// The ad framework's start-up routine: internet, remote settings, consent, then the networks one
// second of real time apart. All pauses are real time, so a time scale of 0 does not hold it up. Each
// step sits in a catch-all: a step that fails is logged and the start-up goes on to the next one.
#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/applovin_max.h"
#include "platform/sdk/consent_information.h"
#include "services/InternetPanelManager.h"
#include "services/ads/AdConstants.h"
#include "platform/sdk/adjust.h"
#include "services/ads/AdjustConsentSharing.h"
#include "services/ads/AdsManager.h"
#include "services/ads/FetchAdsRemoteSettings.h"
#include "services/ads/MonetizationLogger.h"
#include "services/ads/SdkCall.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "services/consent/AdmobConsentController.h"

namespace {

constexpr double kPauseSeconds = 1;
constexpr int kMaxMemoryThresholdMb = 2048;

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

// Reads the status at the moment of the call, so the log line and the report show the current one.
std::string ConsentStatusName() {
  return engine::consent_status_name(engine::current_system<engine::ConsentInformation>().consent_status());
}

}  // namespace

void AdsManager::Initialize_AdNetworks() {
  if (Initialized) {
    MonetizationLogger::LogError(std::string("Ads v") + Version + " already Initialized");
    return;
  }
  // Set before the routine starts, so it means that start-up has begun, not that the networks are
  // ready. A second call during the waits is therefore refused as well.
  Initialized = true;
  SdkCall("InternetPanel Initialize", [&] { InternetPanel->Initialize(); });
  start_routine(Initialize_Routine());
  MonetizationLogger::Log(std::string("Initializing Ads v") + Version);
}

// With a connection and consent already settled, the steps fall at about 1 s for MAX, 2 s for
// Firebase, 3 s for AdMob and 4 s for the report.
engine::Routine AdsManager::Initialize_Routine() {
  if (!AdConstants::InternetAvailable()) co_await WaitForInternet(kPauseSeconds);
  // Only started here, not awaited. MaxShouldInitialize later uses whatever record RemoteSettings
  // holds by then, fetched or stored.
  SdkCall("Remote ad settings fetch", [&] { RemoteConfig->Initialize(); });
  co_await Gather_Consent();
  // Must stay ahead of the network starts, so that the consent facts are handed over before MAX
  // and Firebase are started.
  SdkCall("ApplyConsentSettings", [] { ApplyConsentSettings(); });
  co_await engine::wait_real_seconds(kPauseSeconds);
  SdkCall("Applovin start", [&] {
    if (MaxShouldInitialize()) Applovin->Initialize();
  });
  co_await engine::wait_real_seconds(kPauseSeconds);
  SdkCall("Firebase start", [] { FirebaseManager::Initialize(); });
  co_await engine::wait_real_seconds(kPauseSeconds);
  SdkCall("Admob start", [&] { Admob->Initialize(); });
  co_await engine::wait_real_seconds(kPauseSeconds);
  SdkCall("ReportAnalytics", [&] { ReportAnalytics(); });
}

// Pauses before the first test because the caller has just found the device offline. There is no
// time limit: without a connection, no later step runs.
engine::Routine AdsManager::WaitForInternet(double waitSeconds) {
  do {
    co_await engine::wait_real_seconds(waitSeconds);
  } while (!AdConstants::InternetAvailable());
}

engine::Routine AdsManager::Gather_Consent() {
  // Any thread: only the logging step is posted to the main thread.
  auto onComplete = [](const std::optional<std::string>& error) {
    // The error is captured by copy, since the posted step may run after the reference given to
    // onComplete has ended.
    ThreadDispatcher::Enqueue([error] {
      if (error) MonetizationLogger::LogError(*error);
      else MonetizationLogger::Log("Consent is gathered with status : " + ConsentStatusName());
    });
  };
  // Declared outside the step so that it outlives it. It is assigned before GatherConsent is
  // called, so if that call throws, the controller is still known and the wait below can still
  // happen.
  AdmobConsentController* consent = nullptr;
  SdkCall("Consent gathering", [&] {
    consent = &*ConsentSettings;  // throws the engine's missing-object error when there is none
    consent->GatherConsent(TestAds, IsForFamily, onComplete);
  });
  // Gathered in an earlier run (or just now, with an error); without a controller there is no waiting.
  if (!consent || AdmobConsentController::CanInitializeAds()) co_return;
  co_await consent->WaitForConsentForm();
}

// Besides answering, installs the banner callbacks, and only when MAX may start. A device with
// exactly 2048 MB counts as small: it gets MAX only while ShowMediationOn2GB is true, whereas one
// with 3072 MB gets it either way.
bool AdsManager::MaxShouldInitialize() {
  if (engine::Application::system_memory_mb() <= kMaxMemoryThresholdMb && !RemoteSettings().ShowMediationOn2GB) return false;
  // The callbacks hold a Ref, not a raw this, so one that fires after the manager is destroyed
  // does nothing.
  auto self = engine::Ref<AdsManager>(this);
  OnMaxBannerLoaded = [self] {
    if (AdsManager* manager = self.get_if_alive()) manager->SwapToMaxBanner();
  };
  OnMaxBannerFailed = [self] {
    if (AdsManager* manager = self.get_if_alive()) manager->SwapFromMaxBanner();
  };
  return true;
}

void AdsManager::ApplyConsentSettings() {
  const bool eea = AdmobConsentController::isEurArea();
  const bool personalized = AdmobConsentController::isPersonalized();
  // For a user inside the area who declined personalized ads, "eea" is "1" and both ad keys are
  // "0".
  const AdjustConsentSharing sharing = AdjustConsentSharing::For(eea, personalized);
  // Caught here, not left to the caller's SdkCall, so that a failure in Adjust does not keep the
  // consent from Firebase and MAX.
  try {
    engine::current_system<engine::Adjust>().track_third_party_sharing(sharing.isEnabled, sharing.granularOptions);
  } catch (const std::exception& e) {
    MonetizationLogger::LogException("Adjust third-party sharing failed", e);
  }
  FirebaseManager::UpdateConsentStatus();
  SdkCall("Applovin SetHasUserConsent",
          [&] { engine::current_system<engine::AppLovinMax>().SetHasUserConsent(personalized); });
  MonetizationLogger::Log("Applying Consent Settings.");
}

// The consent event goes out on each call; the early return below holds back only the version
// event.
void AdsManager::ReportAnalytics() {
  const bool personalized = AdmobConsentController::isPersonalized();
  const bool eea = AdmobConsentController::isEurArea();
  MonetizationLogger::Log(std::string("isPersonalized = ") + TrueFalse(personalized) + ", isEurArea = " + TrueFalse(eea));
  AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras,
                                      {"Monetization", "PersonalizedAds", TrueFalse(personalized), ConsentStatusName()});
  const std::string& version = engine::Application::version();
  if (engine::Prefs::get_string("AppVersion", "") == version) return;
  // Stored before the event is sent, so an exception while reporting does not make the next run
  // send it again. The key holds the app's version, while the event carries the framework's.
  engine::Prefs::set_string("AppVersion", version);
  AnalyticsManager::ReportCustomEvent(AnalyticsType::Extras, {"Monetization", "Version", Version});
}
