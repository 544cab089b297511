#pragma once
#include <optional>
#include <string>

#include "platform/device/android_bridge.h"

// Android toasts. Main thread only.
class MobileToast {
 public:
  // Shows the text for the short or long toast length; shows nothing, and never throws, when there is
  // no activity or the bridge fails.
  static void Show(const std::string& message, bool isLong) noexcept;

 private:
  friend class AdsManager;
  // The engine player's current activity; null when there is none. Throws when the bridge fails.
  static std::optional<engine::JavaObject> GetCurrentActivity();
};
