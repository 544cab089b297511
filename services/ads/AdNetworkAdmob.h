#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdk/mobile_ads.h"
#include "services/ads/AdNetworkBase.h"

// The AdMob adapter: starts the AdMob SDK, builds every request with the consent extra "npa", loads
// and reloads banner, medium rectangle, interstitial, rewarded and app-open ads, and moves every SDK
// callback onto the main thread through ThreadDispatcher, except the app-open "opened" flag, which is
// written where it arrives. Every call into the SDK sits in a catch-all that logs what it throws and
// goes on. A behaviour on the ad manager's persistent object.
class AdNetworkAdmob : public AdNetworkBase {
 public:
  std::shared_ptr<engine::BannerView> bannerView;
  std::shared_ptr<engine::BannerView> mrecView;  // 300 x 250
  std::shared_ptr<engine::InterstitialAd> interstitialAd;
  std::shared_ptr<engine::RewardedAd> rewardedAd;
  std::shared_ptr<engine::AppOpenAd> appOpenAd;
  std::atomic<bool> m_IsShowingAppOpenAd = false;  // written on the SDK's thread
  bool BannerStatus = false;      // the AdMob banner is wanted
  bool LoadingAppOpen = false;
  bool ShowAppOpenOnLoad = false;  // show the next app-open ad as soon as it loads
  std::string bannerAdUnit, mrecAdUnit, interAdUnitId, rewardAdUnitId, appopenAdUnit;  // set at start

  void Initialize() override;
  bool HasInterstitial(bool doRequest) override;
  bool HasRewarded(bool doRequest) override;

  void ShowBanner() override;
  void ShowBanner_Priorty() override;  // as ShowBanner; a new request also asks the manager for the MAX backup
  void HideBanner() override;
  void DestroyBanner() override;
  void ShowMREC() override;
  void HideMREC() override;
  void DestroyMREC() override;
  void ShowInterstitial() override;
  void ShowRewarded() override { ShowRewardedAd(); }
  void ShowRewardedAd();
  void ShowAppOpen() override;
  void SetShowAppOpenOnLoad(bool value) override { ShowAppOpenOnLoad = value; }

  void RequestBanner();
  void RequestMREC();
  void RequestInterstitial();
  void RequestRewardedAd();
  void RequestAppOpenAd();
  void DestroyAppOpen();

 private:
  [[nodiscard]] engine::MobileAds& Sdk() const;
  void LoadBanner();
  void LoadMREC();
  void SetConfigurations();
  void HandleInitCompleteAction();
  void AssignIDs();
  [[nodiscard]] static engine::AdRequest CreateAdRequest();
  // Wraps a step so that it runs on the main thread, and only while this adapter is alive.
  template <class Step>
  [[nodiscard]] auto Posted(Step step);

  void OnInterstitialLoaded(std::shared_ptr<engine::InterstitialAd> ad, const std::optional<engine::LoadAdError>& error);
  void OnRewardedLoaded(std::shared_ptr<engine::RewardedAd> ad, const std::optional<engine::LoadAdError>& error);
  void OnAppOpenLoaded(std::shared_ptr<engine::AppOpenAd> ad, const std::optional<engine::LoadAdError>& error);
};
