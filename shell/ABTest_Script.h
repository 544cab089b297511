#pragma once
#include "platform/core/behaviour.h"

// Writes the fixed values of the three A/B switches that the menu, the intro and the level routing read.
class ABTest_Script : public engine::Behaviour {
 public:
  void awake() override;

  void GetRemoteConfig_Skipping_Levels();     // "Keldro_Flow"
  void GetRemoteConfig_SkipButton();          // "SkipBtn_AB"
  void GetRemoteConfig_MainMenu_SirDovric();  // "MainMenu_AB"
};
