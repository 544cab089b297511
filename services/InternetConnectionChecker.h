#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// A stand-alone checker that scenes bind to their own no-internet panel: reachability plus a system
// ping, and buttons that open the Android Wi-Fi settings.
class InternetConnectionChecker : public engine::Behaviour {
 public:
  static inline engine::Ref<InternetConnectionChecker> instance;  // the last one created
  static inline std::string PingHost = "dns.google";             // any well-known public host

  engine::Ref<engine::GameObject> noInternetPanel;

  InternetConnectionChecker();

  // A synchronous system ping (1000 ms time-out, 32 zero bytes, time-to-live 128, don't fragment);
  // true exactly when the reply is a success. Blocks the calling thread for up to 1 s.
  [[nodiscard]] static bool CheckInternetConnection();
  // Reachability and ping; offline, it shows the panel. No caller in the game.
  bool IsInternetAvailable();
  // Buttons: close the panel and open the Wi-Fi settings. An Android failure reaches the caller.
  void OpenWifiSettings();
  void LoadWifiIntent();

  void awake() override { instance = this; }
};
