#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "platform/device/android_bridge.h"

namespace engine {

// Stand-in for the Android calls the engine's bridge makes for intents: the application context of
// the activity, "android.content.Intent" with its action, "startActivity", the Wi-Fi manager's action
// constant, and releasing the bridge objects. Activities started become "intent" journal lines with
// their action. A failing start throws AndroidJavaException, as the bridge does. Main thread only.
class AndroidIntents : public EngineSystem {
 public:
  static constexpr std::string_view kIntentClass = "android.content.Intent";
  static constexpr std::string_view kWifiManagerClass = "android.net.wifi.WifiManager";
  static constexpr std::string_view kActionPickWifiNetwork = "android.net.wifi.PICK_WIFI_NETWORK";
  static constexpr std::string_view kActionWifiSettings = "android.settings.WIFI_SETTINGS";

  explicit AndroidIntents(Engine& engine) : engine_(engine) {}

  // Simulation: the next starts throw (no activity can handle the intent).
  void set_start_failing(bool failing) { start_failing_ = failing; }

  // "getApplicationContext" on the activity.
  [[nodiscard]] JavaObject get_application_context(const JavaObject& activity);
  // A static String field; only the Wi-Fi manager's ACTION_PICK_WIFI_NETWORK is known.
  [[nodiscard]] std::string get_static_string(std::string_view class_name, std::string_view field) const;
  // new Intent() or new Intent(action).
  [[nodiscard]] JavaObject new_intent(std::string action = {});
  void set_action(const JavaObject& intent, std::string action);
  // "startActivity" on the activity.
  void start_activity(const JavaObject& activity, const JavaObject& intent);
  // Releases a bridge object; using it afterwards throws.
  void release(const JavaObject& object);

  [[nodiscard]] const std::vector<std::string>& started_actions() const { return started_; }
  [[nodiscard]] int live_objects() const { return static_cast<int>(live_.size()); }

 private:
  struct Live {
    JavaObject object;
    std::string action;
  };
  Live& require(const JavaObject& object, std::string_view expected_class);

  Engine& engine_;
  bool start_failing_ = false;
  std::vector<Live> live_;
  std::vector<std::string> started_;
  int next_id_ = 1000;
};

}  // namespace engine
