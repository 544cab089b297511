#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

// A stand-alone checker on reachability only, with a panel that pauses the game (time scale and
// listener volume 0, one second after it opens) and a button that opens the Wi-Fi settings.
class InternetConnectionChecker_Zorvane : public engine::Behaviour {
 public:
  static inline engine::Ref<InternetConnectionChecker_Zorvane> Instance;

  engine::Ref<engine::GameObject> No_InterNetConnection_Panel;
  engine::Ref<engine::AudioSource> PopUp_Close_Sound;

  InternetConnectionChecker_Zorvane();

  // Offline: opens the panel and pauses the game 1 s later (scaled time).
  void Checking_Internet_Connection_Func();
  // Opens the Wi-Fi settings (a failure is ignored), resumes the game and closes the panel.
  void OpenWifiSettingsPanel();
  // Shows the banner and hides the medium rectangle, when there is an ad manager.
  void SHowHide_Banner();
  void Disable_TimeScal_AudioListener();

  void awake() override;
};
