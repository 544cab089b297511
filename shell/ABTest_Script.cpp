/*
 * Stores 0 under each of the three switch keys whenever the component awakes, replacing any
 * earlier value; no remote configuration is read here.
 */
#include "shell/ABTest_Script.h"

#include "platform/core/facades.h"

void ABTest_Script::awake() {
  GetRemoteConfig_Skipping_Levels();
  GetRemoteConfig_SkipButton();
  GetRemoteConfig_MainMenu_SirDovric();
}

void ABTest_Script::GetRemoteConfig_Skipping_Levels() { engine::Prefs::set_int("Keldro_Flow", 0); }

void ABTest_Script::GetRemoteConfig_SkipButton() { engine::Prefs::set_int("SkipBtn_AB", 0); }

void ABTest_Script::GetRemoteConfig_MainMenu_SirDovric() { engine::Prefs::set_int("MainMenu_AB", 0); }
