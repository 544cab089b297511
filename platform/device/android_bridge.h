#pragma once
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/errors.h"

namespace engine {

// What a Java call throws through the bridge (missing class, missing method, an exception in Java).
class AndroidJavaException : public EngineError {
 public:
  using EngineError::EngineError;
};

// A handle on a Java object the bridge made (the activity, a toast).
struct JavaObject {
  std::string class_name;
  int id = 0;
};
using JavaValue = std::variant<std::monostate, int, std::string, JavaObject>;

// Stand-in for the engine's bridge to Android classes. The device it simulates has the engine's player
// class (static object "currentActivity"), "android.widget.Toast" and the maker's monetization plug-in.
// Toasts shown become "toast" journal lines, plug-in calls "plugin" lines. Main thread only.
class AndroidBridge : public EngineSystem {
 public:
  static constexpr std::string_view kPlayerClass = "engine.android.PlayerActivity";
  static constexpr std::string_view kToastClass = "android.widget.Toast";
  static constexpr std::string_view kPluginClass = "com.tamberlu.device.TBMonetization";

  explicit AndroidBridge(Engine& engine) : engine_(engine) {}

  // Simulation.
  void set_activity_available(bool available) { activity_available_ = available; }
  void set_class_missing(std::string name, bool missing = true);
  void set_plugin_failing(bool failing) { plugin_failing_ = failing; }  // its calls throw
  void set_advertising_id(std::string id) { advertising_id_ = std::move(id); }

  // Java-side operations, as the bridge offers them. Unknown classes, fields and methods throw.
  void open_class(std::string_view name) const;
  [[nodiscard]] int get_static_int(std::string_view class_name, std::string_view field) const;
  [[nodiscard]] std::optional<JavaObject> get_static_object(std::string_view class_name, std::string_view field) const;
  JavaValue call_static(std::string_view class_name, std::string_view method, const std::vector<JavaValue>& args);
  JavaValue call(const JavaObject& target, std::string_view method, const std::vector<JavaValue>& args);

 private:
  [[noreturn]] static void no_such(std::string_view what, std::string_view class_name, std::string_view name);
  JavaValue call_toast(std::string_view method, const std::vector<JavaValue>& args);
  JavaValue call_plugin(std::string_view method, const std::vector<JavaValue>& args);
  void require_activity(const JavaValue& value) const;

  Engine& engine_;
  bool activity_available_ = true;
  bool plugin_failing_ = false;
  std::string advertising_id_ = "00000000-0000-4000-8000-000000000001";
  std::set<std::string, std::less<>> missing_classes_;
  struct Toast {
    int id;
    std::string text;
    int length;
  };
  std::vector<Toast> toasts_;
  int next_object_ = 2;  // 1 is the activity
};

}  // namespace engine
