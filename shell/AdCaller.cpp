/*
 * Counts scene starts in two run-wide flags and, once they are used up, asks for an interstitial
 * if the remote settings, the preference and the network allow it.
 */
#include "shell/AdCaller.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/network_reachability.h"
#include "platform/sdk/remote_settings_service.h"
#include "services/ads/AdsManager.h"

using namespace engine;

AdCaller::AdCaller() { EXPOSE_METHODS(&AdCaller::CallVideoAd); }

void AdCaller::start() {
  const bool car_selection = Scenes::active_name() == "SelectCar";
  // Each start either uses up one flag or calls the ad. Starts in "SelectCar", "SelectCar",
  // "SelectCar" set secondtime, then thirdtime, then call.
  if (!secondtime) secondtime = true;
  else if (car_selection && !thirdtime) thirdtime = true;
  else CallVideoAd();
}

void AdCaller::CallVideoAd() {
  const auto& remote = system_of<RemoteSettingsService>(engine());
  // With both keys absent the defaults, 0 and false, allow ads.
  const bool allowed = remote.get_int("isShowAds", 0) == 0 && !remote.get_bool("ReviewGame_01", false);
  if (allowed && preference == Adspref_02::ShowAds && system_of<Network>(engine()).online()) AdmobAd(true, nullptr);
}

void AdCaller::AdmobAd(bool isAvailable, const PingReply* /*ping*/) {
  if (!isAvailable) return;
  AdsManager* ads = AdsManager::Instance();
  if (!ads) {
    Debug::log("No live ad manager: no interstitial at the scene start");
    return;
  }
  ads->ShowInterstitial(Scenes::active_name());
}
