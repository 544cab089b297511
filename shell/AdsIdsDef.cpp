/*
 * Keeps its object across scene loads and publishes the scene's links through statics, then starts
 * GameAnalytics.
 */
#include "shell/AdsIdsDef.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/game_analytics.h"

using namespace engine;

void AdsIdsDef::reset_run_state() {
  more_games.clear();
  rates_us.clear();
  privacy_policy.clear();
  Is_Construction = Is_Destruction = false;
}

void AdsIdsDef::awake() {
  Objects::dont_destroy_on_load(game_object());
  more_games = moreGames;
  rates_us = ratesusAndroid;
  privacy_policy = privacypolicy;
  // A failed analytics start is only logged; the links are copied before it and stay usable.
  try {
    system_of<GameAnalytics>(engine()).initialize();
  } catch (const std::exception& e) {
    Debug::log_error(std::string("GameAnalytics initialise failed: ") + e.what());
  }
}
