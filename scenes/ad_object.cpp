/*
 * Creates one object that carries the ad manager and the components it works with, then links them
 * and fills in the identifiers. The links are set once the components exist, and they stay within
 * that one object.
 */
#include "scenes/ad_object.h"

#include <string>

#include "platform/core/engine.h"
#include "services/InternetPanelManager.h"
#include "services/ads/AdNetworkAdmob.h"
#include "services/ads/AdNetworkAppLovin.h"
#include "services/ads/AdsManager.h"
#include "services/ads/FetchAdsRemoteSettings.h"
#include "services/consent/AdmobConsentController.h"

namespace scenes {

using namespace engine;

void add_ad_object(Engine& e, const std::string& max_sdk_key) {
  GameObject& ads = e.create_object("AdsManager");
  // These references are held while further components are added, so the code relies on
  // add_component leaving earlier ones in place.
  auto& manager = ads.add_component<AdsManager>();
  auto& admob = ads.add_component<AdNetworkAdmob>();
  auto& max = ads.add_component<AdNetworkAppLovin>();
  auto& consent = ads.add_component<AdmobConsentController>();
  auto& internet = ads.add_component<InternetPanelManager>();
  auto& remote = ads.add_component<FetchAdsRemoteSettings>();
  // The manager gets its partners through these fields; a new adapter or panel needs both its
  // add_component line above and an assignment here.
  manager.Admob = &admob;
  manager.Applovin = &max;
  manager.ConsentSettings = &consent;
  manager.InternetPanel = &internet;
  manager.RemoteConfig = &remote;
  // AdMob writes an app identifier with "~" and an ad unit identifier with "/", so the two kinds
  // can't be swapped. Each unit below belongs to one ad format.
  manager.AppID = "ca-app-pub-0000000000000000~0000000000";
  manager.BannerID = "ca-app-pub-0000000000000000/1000000001";
  manager.MrecID = "ca-app-pub-0000000000000000/1000000002";
  manager.InterstitialID = "ca-app-pub-0000000000000000/1000000003";
  manager.RewardedID = "ca-app-pub-0000000000000000/1000000004";
  manager.AppOpenID = "ca-app-pub-0000000000000000/1000000005";
  manager.MaxSDKKey = max_sdk_key;
  manager.MaxBanner = "max-banner-0001";
  manager.MaxInterstitial = "max-interstitial-0001";
  manager.MaxRewarded = "max-rewarded-0001";
  manager.PrivacyPolicy = "https://www.example.com/truckgame/privacy-policy";
  // This setting belongs to the panel component itself, not to the manager.
  internet.Visibility = InternetPanelManager::PopupStatus::OnSceneChange;
}

}  // namespace scenes
