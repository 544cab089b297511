#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shell/skip_routes.h"

// Persistent holder of the ad-flow settings and owner of the one reward action that every rewarded
// video hands to the ad manager.
class Game_AdsManager_Values : public engine::Behaviour {
 public:
  // Settings live in memory only; every launch starts from these values.
  static inline bool Banner_Max_Priority = true;
  static inline bool hideBigBannerBool = false;
  static inline int IdleScreenADThreshold = 30;
  static inline int InGameAdTextTimer = 5;
  static inline std::string Notification_Title_01 = "Hello Kids !!";
  static inline std::string Notification_Title_02 = "Hello Kids !!";
  static inline std::string Notification_Text_01 = "Come and Play Gravelmoor";
  static inline std::string Notification_Text_02 = "Come and Play Gravelmoor";
  static inline engine::Ref<Game_AdsManager_Values> instance;

  // Puts every setting back to its launch value (a new run in the same process starts clean).
  static void reset_settings();

  void awake() override;

  // The reward action: restores the volume, completes a pending card unlock, routes a skip reward.
  void Rewarded_CallBack();
  // The same with another routing table.
  void Rewarded_CallBack(const std::vector<SkipRoute>& routes);
};
