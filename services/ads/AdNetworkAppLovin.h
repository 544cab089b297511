#pragma once
#include <atomic>
#include <string>
#include <vector>

#include "platform/sdk/applovin_max.h"
#include "services/ads/AdNetworkBase.h"

// The AppLovin MAX adapter: starts the MAX SDK with the manager's key and units, carries MAX's banner
// and its interstitial and rewarded ads. Every SDK event is posted to the main thread through
// ThreadDispatcher, except the two load failures, which test and clear their one-retry flag where they
// arrive and post only the retry (a load 2 s later on the game clock). The first rewarded ad loads 5 s
// after the SDK start. Every call into the SDK sits in a catch-all that logs what it throws and goes
// on. A behaviour on the ad manager's persistent object.
class AdNetworkAppLovin : public AdNetworkBase {
 public:
  std::string BannerID, InterstitialID, RewardedID;  // assigned at Initialize
  std::atomic<bool> reqInterstitialOnFail = true;    // a failed interstitial load may be retried
  std::atomic<bool> reqRewardedOnFail = true;
  bool bannerCreated = false;
  bool bannerLoaded = false;

  AdNetworkAppLovin();

  void Initialize() override;
  // False before the SDK start. A ready ad re-arms the format's retry; otherwise doRequest loads.
  bool HasInterstitial(bool doRequest) override;
  bool HasRewarded(bool doRequest) override;
  void ShowInterstitial() override;
  void ShowRewarded() override { ShowRewardedAd(); }
  void ShowRewardedAd();

  // Banner: created once (never shown at creation), then shown and hidden by the manager.
  void InitializeBannerAds();
  void ShowBanner() override;
  void HideBanner() override;
  void DestroyBanner() override;
  [[nodiscard]] bool HasBanner();
  void CreateBanner() override { InitializeBannerAds(); }
  [[nodiscard]] bool IsBannerCreated() const override { return bannerCreated; }
  [[nodiscard]] bool IsBannerLoaded() const override { return bannerLoaded; }

  void RequestInterstitial();
  void RequestRewardedAd();

  void on_disable() override;
  // The SDK outlives the adapter: its handlers leave with it (the failure handlers hold its flags).
  void on_destroy() override;

 private:
  [[nodiscard]] engine::AppLovinMax& Sdk() const;
  void AssignIDs(std::vector<std::string>& adUnits);
  void CreateBannerView();
  void InitializeInterstitialAds();
  void InitializeRewardedAds();
  void OnSdkInitialized();
  template <class Step>
  [[nodiscard]] auto Posted(Step step);
  // The load-failure handler of one format: one retry per armed flag.
  [[nodiscard]] auto RetryOnce(std::atomic<bool>& flag, const char* method);

  struct Subscriptions {
    int sdk_initialized = 0;
    std::vector<int> banner;       // load failed, loaded, revenue paid
    std::vector<int> interstitial;  // hidden, load failed, revenue paid
    std::vector<int> rewarded;      // hidden, load failed, revenue paid, received reward
  } tokens_;
};
