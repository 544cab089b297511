/*
 * Answers Java-style requests by name from a small set of known classes, fields and methods, and
 * throws AndroidJavaException with a Java-like message for the rest. Each static request passes
 * open_class first, so a class marked missing fails before its field or method is looked at. A
 * toast takes two steps: makeText stores it and returns a handle, and show on that handle writes
 * the journal line.
 */
#include "platform/device/android_bridge.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

namespace engine {
namespace {

constexpr int kActivityId = 1;
constexpr int kLengthShort = 0;
constexpr int kLengthLong = 1;

template <class T>
const T& argument(const std::vector<JavaValue>& args, std::size_t index, std::string_view method) {
  // The bounds test must come before args[index] is read. The type must match exactly: an int
  // where a string is wanted throws. The reference returned points into args.
  if (index >= args.size() || !std::holds_alternative<T>(args[index]))
    throw AndroidJavaException("java.lang.IllegalArgumentException: bad arguments for " + std::string(method));
  return std::get<T>(args[index]);
}

}  // namespace

void AndroidBridge::set_class_missing(std::string name, bool missing) {
  if (missing) missing_classes_.insert(std::move(name));
  else missing_classes_.erase(name);
}

void AndroidBridge::no_such(std::string_view what, std::string_view class_name, std::string_view name) {
  throw AndroidJavaException("java.lang.NoSuch" + std::string(what) + "Error: " + std::string(class_name) + "." +
                             std::string(name));
}

void AndroidBridge::open_class(std::string_view name) const {
  const bool known = name == kPlayerClass || name == kToastClass || name == kPluginClass;
  if (!known || missing_classes_.contains(name))
    throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(name));
}

int AndroidBridge::get_static_int(std::string_view class_name, std::string_view field) const {
  open_class(class_name);
  if (class_name == kToastClass && field == "LENGTH_SHORT") return kLengthShort;
  if (class_name == kToastClass && field == "LENGTH_LONG") return kLengthLong;
  no_such("Field", class_name, field);
}

std::optional<JavaObject> AndroidBridge::get_static_object(std::string_view class_name, std::string_view field) const {
  open_class(class_name);
  if (class_name != kPlayerClass || field != "currentActivity") no_such("Field", class_name, field);
  // No activity is an empty result here, not an exception; passed on as an empty value, it throws
  // in require_activity.
  if (!activity_available_) return std::nullopt;
  return JavaObject{"android.app.Activity", kActivityId};
}

JavaValue AndroidBridge::call_static(std::string_view class_name, std::string_view method, const std::vector<JavaValue>& args) {
  open_class(class_name);
  if (class_name == kToastClass) return call_toast(method, args);
  if (class_name == kPluginClass) return call_plugin(method, args);
  no_such("Method", class_name, method);
}

JavaValue AndroidBridge::call(const JavaObject& target, std::string_view method, const std::vector<JavaValue>&) {
  if (target.class_name == kToastClass && method == "show") {
    // Toasts stay stored once shown, so showing a handle again writes another line; an id not
    // found falls through to the NoSuchMethodError below.
    for (const Toast& toast : toasts_)
      if (toast.id == target.id) {
        engine_.record("toast", {{"text", toast.text}, {"length", toast.length == kLengthLong ? "LENGTH_LONG" : "LENGTH_SHORT"}});
        return {};
      }
  }
  no_such("Method", target.class_name, method);
}

void AndroidBridge::require_activity(const JavaValue& value) const {
  const auto* activity = std::get_if<JavaObject>(&value);
  // get_if gives null for an empty value, an int or a string. Availability is tested again, so a
  // handle obtained earlier is refused once the activity is gone.
  if (!activity || activity->id != kActivityId || !activity_available_)
    throw AndroidJavaException("java.lang.NullPointerException: no activity");
}

JavaValue AndroidBridge::call_toast(std::string_view method, const std::vector<JavaValue>& args) {
  if (method != "makeText") no_such("Method", kToastClass, method);
  require_activity(args.empty() ? JavaValue{} : args[0]);
  const std::string& text = argument<std::string>(args, 1, method);
  const int length = argument<int>(args, 2, method);
  // Taken after the arguments are checked, so a refused makeText uses up no id; the first toast
  // gets 2.
  const int id = next_object_++;
  toasts_.push_back({id, text, length});
  return JavaObject{std::string(kToastClass), id};
}

JavaValue AndroidBridge::call_plugin(std::string_view method, const std::vector<JavaValue>& args) {
  // Tested before the failure switch: an unknown name gives NoSuchMethodError even while the
  // plug-in is set to fail.
  if (method != "logMessage" && method != "logError" && method != "getAdvertisingId") no_such("Method", kPluginClass, method);
  if (plugin_failing_) throw AndroidJavaException("java.lang.RuntimeException: " + std::string(method) + " failed (simulated)");
  if (method == "getAdvertisingId") {
    require_activity(args.empty() ? JavaValue{} : args[0]);
    engine_.record("plugin", {{"method", method}});  // the id itself is not written anywhere
    return advertising_id_;
  }
  // The argument is checked while the fields are built, before record runs, so a bad message
  // leaves no line.
  engine_.record("plugin", {{"method", method}, {"message", argument<std::string>(args, 0, method)}});
  return {};
}

}  // namespace engine
