#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

// The quit panel that the Android back key opens: Yes quits, No closes the panel.
class Exit_Panel : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> PopUp_Show_Sound;
  engine::Ref<engine::AudioSource> PopUp_Hide_Sound;

  Exit_Panel();
  void on_enable() override;

  void Yes_Button();
  void No_Button();
  void No_Button_01();
};
