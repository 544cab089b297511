#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/text.h"

// A test bench for the ad manager: buttons for each of its operations, the banner at the scene's start,
// a count of granted rewards, and a touch of three or more fingers that withdraws the first app-open
// auto-show once.
class TestAds : public engine::Behaviour {
 public:
  engine::Ref<engine::Text> RewardCounter;
  int rewardCount = 0;
  bool flag = false;  // the app-open withdrawal has been made

  TestAds();
  void start() override;
  void update() override;

  void BannerShow();
  void BannerHide();
  void BannerDestroy();
  void MrecShow();
  void MrecHide();
  void MrecDestroy();
  void ShowInterstitial();
  void ShowRewarded();
  void ShowPrivacyPolicy();
  void ReloadScene();
};
