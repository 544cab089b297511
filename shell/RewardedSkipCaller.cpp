/*
 * Requests a rewarded video for the active scene, or opens the no-video panel when there is no ads
 * manager or no video ready. The scene name is stored before the request, so it is in place when
 * the reward callback runs.
 */
#include "shell/RewardedSkipCaller.h"

#include "platform/core/facades.h"
#include "services/ads/AdsManager.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/progression_keys.h"

using namespace engine;

void RewardedSkipCaller::RewardedVideo_Calling_Skip() {
  AdsManager* ads = AdsManager::Instance();
  if (!ads || !ads->HasRewarded()) {
    PopUp_Show_Sound->play();
    NoVideo_Skip->set_active(true);
    return;
  }
  const std::string scene = Scenes::active_name();
  progression::write_string(progression::Rewarded_Skip_Scene_Name, scene);
  Debug::log(progression::read_string(progression::Rewarded_Skip_Scene_Name));
  // A list shorter than three loses only the sound; the video is still requested.
  if (Button_Sound.size() > 2) Button_Sound[2]->play();
  else Debug::log_warning("The skip button of " + scene + " has no third button sound");
  Ref<Game_AdsManager_Values> holder = Game_AdsManager_Values::instance;
  ads->ShowRewarded([holder] { holder->Rewarded_CallBack(); }, scene);
}
