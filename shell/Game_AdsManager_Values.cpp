#include "shell/Game_AdsManager_Values.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

void Game_AdsManager_Values::reset_settings() {
  Banner_Max_Priority = true;
  hideBigBannerBool = false;
  IdleScreenADThreshold = 30;
  InGameAdTextTimer = 5;
  Notification_Title_01 = Notification_Title_02 = "Hello Kids !!";
  Notification_Text_01 = Notification_Text_02 = "Come and Play Gravelmoor";
}

void Game_AdsManager_Values::awake() {
  if (!instance) instance = this;
  engine().dont_destroy_on_load(game_object());
}

void Game_AdsManager_Values::Rewarded_CallBack() {}
