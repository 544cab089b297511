#pragma once
#include <vector>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

// The skip-by-video caller that every mission and mini-game controller carries: the controller derives
// from it beside engine::Behaviour, sets the three fields in its scene data and binds its skip button
// to Show_Rewarded_Unlock_Skip_Panel.
class RewardedSkipCaller {
 public:
  std::vector<engine::Ref<engine::AudioSource>> Button_Sound;  // element 2 plays when a video is asked for
  engine::Ref<engine::AudioSource> PopUp_Show_Sound;
  engine::Ref<engine::GameObject> NoVideo_Skip;  // the no-video panel

  // Asks for a rewarded video that skips the active scene, or opens the no-video panel.
  void RewardedVideo_Calling_Skip();
  void Show_Rewarded_Unlock_Skip_Panel() { RewardedVideo_Calling_Skip(); }

 protected:
  RewardedSkipCaller() = default;
  ~RewardedSkipCaller() = default;
};
