#pragma once
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/media/sprite.h"

// The end-of-level panel with its next, home and restart buttons.
class Congratulations_Panel : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> Button_Sound;
  std::vector<engine::Sprite> Construction_Images;  // the construction level list, named after the scenes

  Congratulations_Panel();

  // From "Fueling" to the stored "Next_Scene"; from "Washing" one level on; elsewhere to SceneName.
  void Next_Button_Func(std::string SceneName);
  void Home_Button_Func();
  void Restart_Button_Func();


 private:
  std::string next_level_from_washing();
};
