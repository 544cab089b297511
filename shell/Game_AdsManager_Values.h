#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "services/AdFlowSettings.h"
#include "shell/skip_routes.h"

// Persistent holder of the ad-flow settings and owner of the one reward action that every rewarded
// video hands to the ad manager.
class Game_AdsManager_Values : public engine::Behaviour {
 public:
  // The ad-flow settings, kept in the services layer that reads them (AdFlowSettings).
  static inline bool& Banner_Max_Priority = AdFlowSettings::Banner_Max_Priority;
  static inline bool& hideBigBannerBool = AdFlowSettings::hideBigBannerBool;
  static inline int& IdleScreenADThreshold = AdFlowSettings::IdleScreenADThreshold;
  static inline int& InGameAdTextTimer = AdFlowSettings::InGameAdTextTimer;
  static inline std::string& Notification_Title_01 = AdFlowSettings::Notification_Title_01;
  static inline std::string& Notification_Title_02 = AdFlowSettings::Notification_Title_02;
  static inline std::string& Notification_Text_01 = AdFlowSettings::Notification_Text_01;
  static inline std::string& Notification_Text_02 = AdFlowSettings::Notification_Text_02;
  static inline engine::Ref<Game_AdsManager_Values> instance;

  // Puts every setting back to its launch value (a new run in the same process starts clean).
  static void reset_settings();

  void awake() override;

  // The reward action: restores the volume, completes a pending card unlock, routes a skip reward.
  void Rewarded_CallBack();
  // The same with another routing table.
  void Rewarded_CallBack(const std::vector<SkipRoute>& routes);
};
