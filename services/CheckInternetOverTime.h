#pragma once
#include <functional>

#include "platform/core/behaviour.h"

// Looks at the connection about once a second of unscaled time and reports each change of state.
// Starts as if online, with its first look 2 s after it was added, so a device that starts offline
// hears of it then and an online one hears nothing until the state changes.
class CheckInternetOverTime : public engine::Behaviour {
 public:
  std::function<void(bool)> statusChanged;
  float timer = -1;
  bool status = true;  // the last state reported

  void SetCallback(std::function<void(bool)> onStatusChange) { statusChanged = std::move(onStatusChange); }
  void update() override;
};
