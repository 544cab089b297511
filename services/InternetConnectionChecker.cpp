/*
 * Tests the connection in two stages, engine reachability and then a blocking system ping, and
 * shows the panel when either one fails. The way back is the button: it hides the panel and hands
 * over to an Android intent for the Wi-Fi settings. Nothing here repeats the test after the user
 * returns, so a caller has to ask again.
 */
#include "services/InternetConnectionChecker.h"

#include <vector>

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/device/android_intents.h"
#include "platform/sdk/network_reachability.h"
#include "platform/sdk/ping.h"

namespace {

constexpr int kPingTimeoutMs = 1000;
constexpr std::size_t kPingBufferBytes = 32;
constexpr int kPingTimeToLive = 128;

}  // namespace

InternetConnectionChecker::InternetConnectionChecker() {
  EXPOSE_METHODS(&InternetConnectionChecker::OpenWifiSettings, &InternetConnectionChecker::LoadWifiIntent);
}

// Being static, it takes the engine from current_engine() and can be called without a checker
// object.
bool InternetConnectionChecker::CheckInternetConnection() {
  engine::SystemPing ping(engine::current_engine());
  const std::vector<unsigned char> buffer(kPingBufferBytes, 0);
  const engine::PingReply reply = ping.Send(PingHost, kPingTimeoutMs, buffer, {kPingTimeToLive, true});
  const bool success = reply.status == engine::IPStatus::Success;
  engine::Debug::log(success ? "Ping successful" : "Ping failed");
  return success;
}

bool InternetConnectionChecker::IsInternetAvailable() {
  // Reachability comes first so that the short circuit spares an unreachable device the blocking
  // ping.
  if (engine::system_of<engine::Network>(engine()).reachability() != engine::NetworkReachability::NotReachable &&
      CheckInternetConnection())
    return true;
  // An online result leaves the panel as it is; OpenWifiSettings is what hides it.
  noInternetPanel->set_active(true);
  return false;
}

void InternetConnectionChecker::OpenWifiSettings() {
  // Hidden before the intent starts, so the panel stays closed even when LoadWifiIntent throws.
  noInternetPanel->set_active(false);
  LoadWifiIntent();
}

void InternetConnectionChecker::LoadWifiIntent() {
  auto& bridge = engine::system_of<engine::AndroidBridge>(engine());
  auto& intents = engine::system_of<engine::AndroidIntents>(engine());
  std::optional<engine::JavaObject> activity = bridge.get_static_object(engine::AndroidBridge::kPlayerClass, "currentActivity");
  const engine::JavaObject intent = intents.new_intent(std::string(engine::AndroidIntents::kActionWifiSettings));
  // Both bridge objects are released whether the start works or throws; the exception goes on.
  struct Release {
    engine::AndroidIntents& intents;
    engine::JavaObject intent;
    ~Release() { intents.release(intent); }
  } release{intents, intent};
  // Thrown after the release guard is built, so the intent is released on this path too.
  if (!activity) throw engine::AndroidJavaException("java.lang.NullPointerException: no current activity");
  intents.start_activity(*activity, intent);
}
