/*
 * Builds an Android toast through the Java bridge. The current activity serves as the context for
 * makeText, and the object it returns is then told to show.
 */
#include "services/ads/MobileToast.h"

#include "platform/core/engine_system.h"

void MobileToast::Show(const std::string& message, bool isLong) noexcept {
  try {
    auto& bridge = engine::current_system<engine::AndroidBridge>();
    const std::string_view toast_class = engine::AndroidBridge::kToastClass;
    bridge.open_class(toast_class);
    const std::optional<engine::JavaObject> activity = GetCurrentActivity();
    if (!activity) return;
    // The length is read from the toast class by constant name, so no Android value is fixed here.
    const int length = bridge.get_static_int(toast_class, isLong ? "LENGTH_LONG" : "LENGTH_SHORT");
    const engine::JavaValue toast = bridge.call_static(toast_class, "makeText", {*activity, message, length});
    // std::get throws if makeText returned anything but an object, and the catch below turns that
    // into no toast.
    bridge.call(std::get<engine::JavaObject>(toast), "show", {});
  } catch (...) {
    // A toast is a courtesy: no activity, a missing class or a bridge failure shows nothing.
  }
}

std::optional<engine::JavaObject> MobileToast::GetCurrentActivity() {
  auto& bridge = engine::current_system<engine::AndroidBridge>();
  return bridge.get_static_object(engine::AndroidBridge::kPlayerClass, "currentActivity");
}
