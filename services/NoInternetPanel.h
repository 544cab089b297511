#pragma once
#include "platform/core/behaviour.h"

// The no-internet pop-up, on the root of the "Prefabs/InternetPanel" template. While it is up the game
// is paused (time scale 0, listener paused, as set) and banner and medium rectangle are hidden; its
// retry button closes it when the device is online again, or else helps the user reconnect.
class NoInternetPanel : public engine::Behaviour {
 public:
  bool PauseTimeScale = true;
  bool MuteAudioListner = true;

  NoInternetPanel();

  void Panel_RetryBtn();
  void start() override;
  void on_destroy() override;

 private:
  // English devices get the short toast "No Internet Connection!"; others the Wi-Fi network picker,
  // or the toast when the picker cannot open.
  void ShowToast();
  static void OpenWifiSettings();

  bool paused_ = false;  // start ran: only then does destruction resume what it paused
};
