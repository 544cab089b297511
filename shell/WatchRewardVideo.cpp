/*
 * Leads the player from the video button to the rewarded ad: ShowRewardedAd opens the confirmation
 * or the no-network panel, ConformVideo checks the network again and requests the ad, and the
 * reward goes to Game_AdsManager_Values. Errors on this path are logged instead of reaching the
 * caller. Pausing and declining are separate entries that mostly switch panels and stored flags.
 */
#include "shell/WatchRewardVideo.h"

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/store/key_value_store.h"
#include "platform/sdk/network_reachability.h"
#include "services/ads/AdsManager.h"
#include "shell/Game_AdsManager_Values.h"

using namespace engine;

namespace {

// A null pointer stands for something thrown that is not a std::exception and so has no text.
void log_failure(const char* where, const std::exception* e) {
  Debug::log_error(std::string(where) + ": " + (e ? e->what() : "an error that is not an exception"));
}

}  // namespace

WatchRewardVideo::WatchRewardVideo() {
  EXPOSE_METHODS(&WatchRewardVideo::ShowRewardedAd, &WatchRewardVideo::ConformVideo, &WatchRewardVideo::Paused_Fun,
                 &WatchRewardVideo::No_Button_Function);
}

void WatchRewardVideo::start() {
  instance = this;
  nameOfCanvas = canvasName;
  if (deleteAllKeys) delete_every_key();
}

// The scene data's switch that empties the whole store: what goes is logged, key by key, first.
void WatchRewardVideo::delete_every_key() {
  KeyValueStore& store = Engine::current().store();
  // The list is copied out before the wipe, as afterwards the names could no longer be logged.
  const std::vector<std::string> keys = store.keys();
  std::string names;
  for (const auto& key : keys) names += (names.empty() ? "" : ", ") + key;
  Debug::log_warning("WatchRewardVideo deletes every stored key (" + std::to_string(keys.size()) +
                     "): " + (names.empty() ? "none" : names));
  store.delete_all();
}

bool WatchRewardVideo::reachable() { return Engine::current().system<Network>().online(); }

void WatchRewardVideo::ShowRewardedAd() {
  try {
    if (reachable()) videosure->set_active(true);
    else nonet->set_active(true);
  } catch (const std::exception& e) {
    log_failure("ShowRewardedAd", &e);
  } catch (...) {
    log_failure("ShowRewardedAd", nullptr);
  }
}

void WatchRewardVideo::ConformVideo() {
  // Asked again because the connection may have dropped while the confirmation panel was open.
  if (!reachable()) {
    nonet->set_active(true);
    return;
  }
  // Always passes true, so the unavailable branch there serves other callers only.
  ConformVideo_Ping(true, nullptr);
}

void WatchRewardVideo::ConformVideo_Ping(bool isAvailable, const TimedPing* /*ping*/) {
  if (!isAvailable) {
    novideo->set_active(true);
    return;
  }
  try {
    request_video();
  } catch (const std::exception& e) {
    log_failure("ConformVideo_Ping", &e);
  } catch (...) {
    log_failure("ConformVideo_Ping", nullptr);
  }
}

// No skip scene name is stored: the reward unlocks the card and routes to no scene.
void WatchRewardVideo::request_video() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads) throw MissingObjectError("There is no live ad manager to ask for the unlock video.");
  // No loaded ad is an ordinary outcome and gets a panel, whereas a missing manager is thrown and
  // ends up in the log.
  if (!ads->HasRewarded()) {
    novideo->set_active(true);
    return;
  }
  // The callback keeps its own reference to the holder, so the reward does not depend on this
  // panel still being there when the ad ends.
  Ref<Game_AdsManager_Values> holder = Game_AdsManager_Values::instance;
  ads->ShowRewarded([holder] { holder->Rewarded_CallBack(); }, Scenes::active_name());
}

void WatchRewardVideo::Paused_Fun() {
  // child(2) is the third child, as counting starts at 0. A missing caller object or child is
  // skipped, and the steps below still run.
  if (GameObject* flow = Objects::find("RewardedVideoCaller"))
    if (GameObject* panel = flow->child(2)) panel->set_active(true);
  if (GameObject* own = game_object().child(2)) own->set_active(true);
  if (Camera* camera = Camera::main()) {
    // Saved before the move, which overwrites the only other record of where the camera stood.
    initialCamerPosition = camera->transform().position();
    camera->transform().set_position(positionOfPanel);
  }
  Prefs::set_int("pause", 1);
}

// Resets the five stored markers to 0. The keys must match their readers letter for letter; note
// "From" in one and "from" in another.
void WatchRewardVideo::No_Button_Function() {
  for (const char* key : {"Just_Rewarded_Coins", "Just_Gift_Box", "Watch_Ad_From_MainSelection",
                          "Watch_Ad_from_Gift_Box", "Unlocking_3_Icons"})
    Prefs::set_int(key, 0);
}
