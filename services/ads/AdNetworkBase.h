#pragma once
#include "platform/core/behaviour.h"

// An ad network adapter. The first three operations are the adapter contract; the rest are what the
// ad manager asks of a network once a ready check has passed, and do nothing for a network that lacks
// the format (MREC and app-open ads are AdMob's only).
class AdNetworkBase : public engine::Behaviour {
 public:
  virtual void Initialize() = 0;
  // False before the network is ready (and then nothing starts); true when an ad is loaded; otherwise
  // a load starts when doRequest is true, and the answer is false.
  virtual bool HasInterstitial(bool doRequest) = 0;
  virtual bool HasRewarded(bool doRequest) = 0;

  [[nodiscard]] bool IsInitialized() const { return isInitialized; }

  // Full-screen ads: show the loaded one.
  virtual void ShowInterstitial() {}
  virtual void ShowRewarded() {}

  // Banner. AdMob: ShowBanner marks the banner wanted and shows or requests it; ShowBanner_Priorty is
  // its AdMob-first path; HideBanner hides the view and clears the wish. MAX: the banner is created
  // once, then shown or hidden when it has loaded.
  virtual void ShowBanner() {}
  virtual void ShowBanner_Priorty() {}
  virtual void HideBanner() {}
  virtual void DestroyBanner() {}
  virtual void CreateBanner() {}
  [[nodiscard]] virtual bool IsBannerCreated() const { return false; }
  [[nodiscard]] virtual bool IsBannerLoaded() const { return false; }

  // Medium rectangle.
  virtual void ShowMREC() {}
  virtual void HideMREC() {}
  virtual void DestroyMREC() {}

  // App-open ads: show a loaded one (or start a load); show the next one as soon as it loads.
  virtual void ShowAppOpen() {}
  virtual void SetShowAppOpenOnLoad(bool /*value*/) {}

 protected:
  bool isInitialized = false;  // the SDK reported its start complete; set on the main thread
};
