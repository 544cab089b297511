/*
 * Keeps one holder alive across scenes and carries out the reward after a rewarded video. The
 * volume comes first, then a pending card unlock, then at most one skip route.
 */
#include "shell/Game_AdsManager_Values.h"

#include "platform/core/facades.h"
#include "platform/core/game_object.h"
#include "platform/media/audio_system.h"
#include "shell/WatchVideoCaller.h"
#include "shell/progression_keys.h"

using namespace engine;

void Game_AdsManager_Values::reset_settings() { AdFlowSettings::reset(); }

void Game_AdsManager_Values::awake() {
  if (!instance) instance = this;
  Objects::dont_destroy_on_load(game_object());
}

void Game_AdsManager_Values::Rewarded_CallBack() { Rewarded_CallBack(skip_routes()); }

void Game_AdsManager_Values::Rewarded_CallBack(const std::vector<SkipRoute>& routes) {
  try {
    // A non-zero "Sound_OnOff" means muted, so the volume becomes 0; 0 or a missing key, if read
    // as 0, gives 1.
    AudioListener::set_volume(Prefs::get_int("Sound_OnOff") != 0 ? 0.0f : 1.0f);
    if (WatchVideoCaller* unlock = WatchVideoCaller::instance.get_if_alive()) unlock->VideoWatched();
    const std::string stored = progression::read_string(progression::Rewarded_Skip_Scene_Name);
    // A skip name stored for another scene is ignored, so it can't complete a level the player is
    // not in.
    if (stored != Scenes::active_name()) return;
    for (const SkipRoute& route : routes) {
      if (route.scene != stored) continue;
      Debug::log("skip reward");
      // The first route for the scene wins; later entries with the same name are not tried.
      route.complete();
      return;
    }
  } catch (const std::exception& e) {
    Debug::log_error(std::string("Rewarded_CallBack: ") + e.what());
  } catch (...) {
    Debug::log_error("Rewarded_CallBack: an error that is not an exception");
  }
}
