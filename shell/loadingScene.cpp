/*
 * Runs the ad break and the scene load in one routine started by start(). Without an ads manager
 * the ad calls are skipped but the waits stay, so the load begins at the same moment either way.
 */
#include "shell/loadingScene.h"

#include "platform/core/facades.h"
#include "services/ads/AdsManager.h"
#include "shell/progression_keys.h"

void loadingScene::awake() {
  engine::Time::set_time_scale(1);  // a hand-over made from a paused scene must still run its waits
}

void loadingScene::on_enable() {
  if (AdsManager* ads = AdsManager::Instance()) ads->ShowMREC();
}

void loadingScene::start() {
  engine::Time::set_target_frame_rate(60);
  start_routine(HandOver());
}

engine::Routine loadingScene::HandOver() {
  co_await engine::wait_seconds(0.25);
  OfferInterstitial();
  co_await engine::wait_seconds(2.5);
  if (AdsManager* ads = AdsManager::Instance()) {
    ads->ShowBanner();
    ads->HideMREC();
  }
  co_await engine::wait_seconds(0.5);
  // A named wait: g++ 12 may destroy a shared_ptr temporary inside a co_await expression twice.
  engine::WaitPredicate loaded = engine::wait_for(engine::Scenes::load_async(sceneToBeLoad));
  co_await loaded;
}

// Errors are caught here so that a failing ad cannot keep HandOver from reaching the load.
void loadingScene::OfferInterstitial() {
  try {
    const std::string target = sceneToBeLoad;
    if (target == "_CutScene") return;
    if (target == "MainMenu") {
      // Counts hand-overs to the menu: with the key absent, the first makes it 1 and returns, the
      // second makes it 2 and asks for the ad, as do later ones. Other targets skip the counter.
      progression::add_to_int("Ads_Show_Counter", 1);
      if (engine::Prefs::get_int("Ads_Show_Counter") < 2) return;
    }
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowInterstitial(target);
  } catch (const std::exception& e) {
    engine::Debug::log(e.what());
  } catch (...) {
    engine::Debug::log("ShowInterstitial failed with an exception of unknown type");
  }
}
