/*
 * Keeps a list of live objects, each a handle with its action, and checks the intents passed in
 * against it. Contexts and intents join the list when made and stay until release takes them out,
 * so its size shows what a caller still holds. Starting an activity reads the action from the
 * stored entry, as the handle carries none.
 */
#include "platform/device/android_intents.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

#include <algorithm>

namespace engine {
namespace {

constexpr std::string_view kActivityClass = "android.app.Activity";
constexpr std::string_view kContextClass = "android.app.Application";

void require_activity(const JavaObject& activity) {
  if (activity.class_name != kActivityClass) throw AndroidJavaException("java.lang.NullPointerException: no activity");
}

}  // namespace

// The reference points into live_, so it holds only until an object is added or released. The
// class must match as well as the id: a context passed as an intent throws.
AndroidIntents::Live& AndroidIntents::require(const JavaObject& object, std::string_view expected_class) {
  auto it = std::find_if(live_.begin(), live_.end(), [&](const Live& l) { return l.object.id == object.id; });
  if (it == live_.end() || it->object.class_name != expected_class)
    throw AndroidJavaException("java.lang.IllegalStateException: released or unknown " + std::string(expected_class));
  return *it;
}

JavaObject AndroidIntents::get_application_context(const JavaObject& activity) {
  require_activity(activity);
  JavaObject context{std::string(kContextClass), next_id_++};
  live_.push_back({context, {}});
  return context;
}

std::string AndroidIntents::get_static_string(std::string_view class_name, std::string_view field) const {
  if (class_name != kWifiManagerClass) throw AndroidJavaException("java.lang.ClassNotFoundException: " + std::string(class_name));
  if (field != "ACTION_PICK_WIFI_NETWORK")
    throw AndroidJavaException("java.lang.NoSuchFieldError: " + std::string(class_name) + "." + std::string(field));
  return std::string(kActionPickWifiNetwork);
}

JavaObject AndroidIntents::new_intent(std::string action) {
  JavaObject intent{std::string(kIntentClass), next_id_++};
  live_.push_back({intent, std::move(action)});
  return intent;
}

void AndroidIntents::set_action(const JavaObject& intent, std::string action) {
  require(intent, kIntentClass).action = std::move(action);
}

void AndroidIntents::start_activity(const JavaObject& activity, const JavaObject& intent) {
  require_activity(activity);
  // Looked up before the failure switch, so a released intent throws IllegalStateException even
  // while starts are set to fail. A failed start is neither listed nor journalled.
  const std::string action = require(intent, kIntentClass).action;
  if (start_failing_)
    throw AndroidJavaException("android.content.ActivityNotFoundException: No Activity found to handle Intent { act=" + action + " }");
  started_.push_back(action);
  engine_.record("intent", {{"action", action}});
}

void AndroidIntents::release(const JavaObject& object) {
  // Releasing an id that is not live, such as a second time, changes nothing.
  std::erase_if(live_, [&](const Live& l) { return l.object.id == object.id; });
}

}  // namespace engine
