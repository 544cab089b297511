/*
 * Simulates a config server whose fetches finish some time after they are asked for. Starting a
 * fetch only queues a due time; a hook in the input stage of the frame completes those that have
 * come due. A successful completion copies the server's values into the application config, which
 * is what the getters read, and then the handlers are called.
 */
#include "platform/sdk/remote_settings_service.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/sdk/network_reachability.h"

namespace engine {
namespace {

const char* status_name(ConfigRequestStatus status) {
  switch (status) {
    case ConfigRequestStatus::None: return "None";
    case ConfigRequestStatus::Failed: return "Failed";
    case ConfigRequestStatus::Success: return "Success";
    case ConfigRequestStatus::Pending: return "Pending";
  }
  return "None";
}

}  // namespace

RemoteSettingsService::RemoteSettingsService(Engine& engine) : SimulatedService(engine, "RemoteSettings") {
  engine.add_stage_hook(FrameStage::Input, [this] { deliver_due(); });
}

void RemoteSettingsService::remove_server_value(std::string_view key) {
  // The config already fetched keeps the key until the next successful fetch.
  if (auto it = server_.find(key); it != server_.end()) server_.erase(it);
}

RemoteSettingsService::Subscription RemoteSettingsService::subscribe_fetch_completed(Handler handler) {
  // Ids count up from 1 and are not reused, so an old id cannot remove a newer handler.
  handlers_.emplace_back(next_subscription_, std::move(handler));
  return next_subscription_++;
}

void RemoteSettingsService::unsubscribe_fetch_completed(Subscription subscription) {
  std::erase_if(handlers_, [&](const auto& h) { return h.first == subscription; });
}

void RemoteSettingsService::fetch_configs(const nlohmann::json& user_attributes, const nlohmann::json& app_attributes) {
  check_failure("FetchConfigs");
  ++fetches_started_;
  due_times_.push_back(engine().clock().realtime_since_startup() + latency_);
  record("remote", {{"event", "fetch"}, {"user", user_attributes}, {"app", app_attributes}});
}

std::string RemoteSettingsService::get_json(std::string_view key, std::string_view fallback) const {
  auto it = app_config_.find(key);
  return it == app_config_.end() ? std::string(fallback) : it->second;
}

namespace {

// The fetched value of a key parsed as JSON; null when it is absent or not valid JSON.
nlohmann::json parsed(const std::map<std::string, std::string, std::less<>>& config, std::string_view key) {
  auto it = config.find(key);
  if (it == config.end()) return nullptr;
  // Invalid text gives a discarded value, which fails the getters' type tests just as null does.
  return nlohmann::json::parse(it->second, nullptr, /*allow_exceptions=*/false);
}

}  // namespace

int RemoteSettingsService::get_int(std::string_view key, int fallback) const {
  const nlohmann::json value = parsed(app_config_, key);
  return value.is_number_integer() ? value.get<int>() : fallback;
}

bool RemoteSettingsService::get_bool(std::string_view key, bool fallback) const {
  const nlohmann::json value = parsed(app_config_, key);
  return value.is_boolean() ? value.get<bool>() : fallback;
}

void RemoteSettingsService::deliver_due() {
  if (due_times_.empty()) return;
  const double now = engine().clock().realtime_since_startup();
  // Fetches still waiting move to the front and due ones to the back. At 5.0 s, times {4.9, 5.3}
  // become {5.3, 4.9} and one fetch completes.
  auto due = std::partition(due_times_.begin(), due_times_.end(), [&](double t) { return t > now + FrameClock::kEpsilon; });
  const auto count = std::distance(due, due_times_.end());
  // Erased before any handler runs, since a handler may start a fetch and so append to this
  // vector. Such a fetch waits for a later pass, even with zero latency.
  due_times_.erase(due, due_times_.end());
  for (std::ptrdiff_t i = 0; i < count; ++i) {
    // Connectivity counts at completion, not when the fetch was started, and a forced status
    // overrides it.
    const bool online = engine().system<Network>().online();
    complete(forced_status_.value_or(online ? ConfigRequestStatus::Success : ConfigRequestStatus::Failed));
  }
}

void RemoteSettingsService::complete(ConfigRequestStatus status) {
  // Replaces the whole config before the handlers run, so they read the new values and keys
  // removed from the server disappear. Any other status leaves the previous config in place.
  if (status == ConfigRequestStatus::Success) app_config_ = server_;
  record("remote", {{"event", "fetch_completed"}, {"status", status_name(status)}});
  const auto handlers = handlers_;  // a handler may unsubscribe
  // Iterating the copy means a handler removed during this loop is still called once more, and one
  // added waits for the next completion.
  for (const auto& [id, handler] : handlers) handler(ConfigResponse{status});
}

}  // namespace engine
