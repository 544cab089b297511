#pragma once
#include <functional>
#include <optional>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/device/android_bridge.h"
#include "platform/sdk/ad_position.h"
#include "services/ads/AdNetworkBase.h"
#include "services/ads/AdsRemoteSettings.h"
#include "services/analytics/AdFormat.h"

class AdmobConsentController;
class InternetPanelManager;
class FetchAdsRemoteSettings;

// The one façade through which the game asks for ads. Lives on the persistent ad object of the start-up
// scene with the network adapters. Chooses the network (AppLovin MAX first, then AdMob), keeps the
// interstitial and app-open timers on the scaled game clock, holds the one pending reward action and
// shows and hides the banner and the medium rectangle. Main thread only, except OnAppStateChanged.
class AdsManager : public engine::Behaviour {
 public:
  enum class BannerWidth { Full = 0, Half = 1 };
  static constexpr const char* Version = "3.0.0";

  // The live manager, or null.
  [[nodiscard]] static AdsManager* Instance() { return instance_.get_if_alive(); }
  // The run's remote ad settings: at first use the stored copy ("RemoteValues"), or the defaults.
  [[nodiscard]] static const AdsRemoteSettings& RemoteSettings();
  // Replaces the run's record and stores it.
  static void SetRemoteSettings(const AdsRemoteSettings& settings);

  // Scene data.
  bool SkipFirstAppopen = true;
  bool IsForFamily = false;
  bool TestAds = false;
  engine::Ref<AdNetworkBase> Admob;
  engine::Ref<AdNetworkBase> Applovin;
  engine::Ref<AdmobConsentController> ConsentSettings;
  engine::Ref<InternetPanelManager> InternetPanel;
  engine::Ref<FetchAdsRemoteSettings> RemoteConfig;
  std::string AppID, BannerID, MrecID, InterstitialID, RewardedID, AppOpenID;  // empty: none
  std::string MaxSDKKey, MaxBanner, MaxInterstitial, MaxRewarded;
  engine::Color BannerBgColor{0, 0, 0, 1};
  BannerWidth BannerSize = BannerWidth::Full;
  engine::AdPosition BannerPos = engine::AdPosition::Bottom;
  engine::AdPosition MrecPos = engine::AdPosition::BottomLeft;
  std::string PrivacyPolicy;
  int NextAppOpenDelay = 5;  // seconds a shown full-screen ad (or the privacy page) holds app-open ads back

  // Run-time state.
  bool Initialized = false;
  bool BannerStatus = false;
  bool MrecStatus = false;
  bool BannerWasActive = false;
  bool MrecWasActive = false;
  std::function<void()> OnMaxBannerLoaded;
  std::function<void()> OnMaxBannerFailed;
  std::function<void()> OnRewardComplete;
  double InterstitialTimer = 0;  // game-clock time an interstitial must wait for
  double AppOpenTimer = 0;       // game-clock time an app-open ad must wait for
  float RamSize = -1;

  // Rewarded ads. Offline: the long toast "Sorry, No Internet Connection!" and nothing else.
  void ShowRewarded(std::function<void()> UserReward, const std::string& placementName);
  [[nodiscard]] bool HasRewarded() const;
  [[nodiscard]] bool HasAnyRewarded() const;
  // Runs the pending reward action once: it is taken and cleared before it runs, so a throwing action
  // or a second reward or close event can never run it again.
  void InvokeReward();

  // Interstitials.
  [[nodiscard]] bool HasInterstitial() const;
  [[nodiscard]] bool ReadyForNextInterstitial() const;
  [[nodiscard]] AdFormat InterstitialType() const;
  void ShowInterstitial(const std::string& placementName);
  void ShowInterstitial(std::function<void()> onReward, const std::string& placementName);
  void ResetInterstitialTime() { InterstitialTimer = 0; }
  void ExtendInterstitialTime();
  void ExtendAppOpenTime();
  void ExtendAdsTime();

  // Banner and medium rectangle.
  void ShowBanner();
  void ShowBanner_Max_BackUp();
  void HideBanner();
  void DestroyBanner();
  void RepositionBanner(engine::AdPosition pos, BannerWidth width);
  void ShowMREC();
  void HideMREC();
  void DestroyMREC();
  void RepositionMREC(engine::AdPosition newPos);
  void HideAllBanners();
  void ResumeAllBanners();
  [[nodiscard]] engine::MaxBannerPosition MaxBannerPos() const;
  // What the start-up installs as OnMaxBannerLoaded / OnMaxBannerFailed.
  void SwapToMaxBanner();
  void SwapFromMaxBanner();

  // App-open ads.
  // Asks AdMob to show (or no longer show) the next app-open ad as soon as it loads. The installation's
  // first request to show is ignored while SkipFirstAppopen; a withdrawal always applies.
  void SetAppOpenAutoShow(bool value);
  [[nodiscard]] bool isFirstLaunch();  // true only at the installation's first query; stores "FirstLaunch"
  // Any thread: foreground (1) posts ShowAppOpen to the main-thread dispatcher; background (0) nothing.
  static void OnAppStateChanged(int state);
  void ShowAppOpen();

  void VisitPrivacyPolicy();
  [[nodiscard]] float Ram();

  // Start-up, once per run after the privacy policy is accepted: waits (real time) for the internet,
  // starts the remote settings fetch, gathers consent or stops waiting for it, applies the consent, then
  // starts MAX, Firebase and AdMob 1 s apart and reports. A second call only logs an error.
  void Initialize_AdNetworks();
  // Hands the stored consent facts to Firebase and MAX, and builds Adjust's data-sharing record (the
  // Adjust stand-in has no partner-sharing call to send it with yet).
  static void ApplyConsentSettings();
  // More than 2048 MB, or the remote switch allows MAX on smaller devices; then installs the banner swaps.
  [[nodiscard]] bool MaxShouldInitialize();
  // The consent state once per run, the framework version once per app version.
  void ReportAnalytics();

  // Android bridge: the current activity, and the advertising id from the maker's plug-in (none on failure).
  [[nodiscard]] static std::optional<engine::JavaObject> GetAndroidContext();
  [[nodiscard]] static std::optional<std::string> GetAdvertisingID();

  void awake() override;
  void start() override;

  // A new run in the same process: no manager, no remote record yet.
  static void reset_run_state();

 private:
  static inline engine::Ref<AdsManager> instance_;
  static inline std::optional<AdsRemoteSettings> m_Remote;

  [[nodiscard]] static double Now();
  [[nodiscard]] static AdNetworkBase* Live(const engine::Ref<AdNetworkBase>& network) { return network.get_if_alive(); }
  void ShowInterstitialOnAnyNetwork();
  engine::Routine Initialize_Routine();
  engine::Routine WaitForInternet(double waitSeconds);
  engine::Routine Gather_Consent();
  void Record(AdFormat format, const std::string& outcome) const;
};
