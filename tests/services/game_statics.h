#pragma once
#include "services/InAppReview.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenStandby.h"
#include "services/ads/ThreadDispatcher.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/FirebaseManager.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/loadingScene.h"

namespace testing_support {

// The game's static state back at its launch values, as a new process would have it.
inline void reset_game_statics() {
  ThreadDispatcher::reset_run_state();
  AdsManager::reset_run_state();
  AppOpenStandby::reset_run_state();
  AnalyticsManager::reset_run_state();
  FirebaseManager::reset_run_state();
  loadingScene::reset_run_state();
  InAppReview::Instance = nullptr;
  Game_AdsManager_Values::reset_settings();
}

}  // namespace testing_support
