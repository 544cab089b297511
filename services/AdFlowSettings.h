#pragma once
#include <string>

// The ad-flow settings, in memory only: every launch starts from these values, remote configuration
// replaces some of them, the ad manager reads the banner priority and the local notifications read the
// titles and texts. The shell's persistent holder Game_AdsManager_Values owns them by the game's design;
// its static fields of the same names refer to these, so the services read and write the settings
// without reaching up into the shell.
struct AdFlowSettings {
  static inline bool Banner_Max_Priority = true;
  static inline bool hideBigBannerBool = false;
  static inline int IdleScreenADThreshold = 30;
  static inline int InGameAdTextTimer = 5;
  static inline std::string Notification_Title_01 = "Hello Kids !!";
  static inline std::string Notification_Title_02 = "Hello Kids !!";
  static inline std::string Notification_Text_01 = "Come and Play Gravelmoor";
  static inline std::string Notification_Text_02 = "Come and Play Gravelmoor";

  // Every setting back to its launch value (a new run in the same process starts clean).
  static void reset() {
    Banner_Max_Priority = true;
    hideBigBannerBool = false;
    IdleScreenADThreshold = 30;
    InGameAdTextTimer = 5;
    Notification_Title_01 = Notification_Title_02 = "Hello Kids !!";
    Notification_Text_01 = Notification_Text_02 = "Come and Play Gravelmoor";
  }
};
