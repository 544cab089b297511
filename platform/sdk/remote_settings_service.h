#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/sdk/simulated_service.h"

namespace engine {

enum class ConfigRequestStatus { None = 0, Failed = 1, Success = 2, Pending = 3 };

struct ConfigResponse {
  ConfigRequestStatus requestStatus = ConfigRequestStatus::None;
};

// Stand-in for the older remote settings service: fetch-completed handlers, a fetch with user and app
// attributes, and JSON values of the fetched app config by key. A fetch completes on the main thread,
// at the start of the first frame after its latency, as the engine's own service delivers it.
class RemoteSettingsService : public SimulatedService {
 public:
  using Handler = std::function<void(const ConfigResponse&)>;
  using Subscription = std::uint64_t;

  explicit RemoteSettingsService(Engine& engine);

  // Simulation: what the server holds, how long a fetch takes, and a status to answer whatever the network.
  void set_server_value(std::string key, std::string json) { server_[std::move(key)] = std::move(json); }
  void remove_server_value(std::string_view key);
  void set_latency(double seconds) { latency_ = seconds; }
  void set_forced_status(std::optional<ConfigRequestStatus> status) { forced_status_ = status; }

  Subscription subscribe_fetch_completed(Handler handler);
  void unsubscribe_fetch_completed(Subscription subscription);
  void fetch_configs(const nlohmann::json& user_attributes, const nlohmann::json& app_attributes);
  // A JSON value of the app config from the last successful fetch, or `fallback` when it has no such key.
  [[nodiscard]] std::string get_json(std::string_view key, std::string_view fallback) const;
  // Typed values of the same config: `fallback` when the key is absent or holds another type.
  [[nodiscard]] int get_int(std::string_view key, int fallback = 0) const;
  [[nodiscard]] bool get_bool(std::string_view key, bool fallback = false) const;

  [[nodiscard]] int fetches_started() const { return fetches_started_; }
  [[nodiscard]] std::size_t handler_count() const { return handlers_.size(); }

 private:
  void deliver_due();
  void complete(ConfigRequestStatus status);

  std::map<std::string, std::string, std::less<>> server_;
  std::map<std::string, std::string, std::less<>> app_config_;
  std::vector<std::pair<Subscription, Handler>> handlers_;
  std::vector<double> due_times_;  // unscaled time at which each started fetch completes
  std::optional<ConfigRequestStatus> forced_status_;
  double latency_ = 0.2;
  Subscription next_subscription_ = 1;
  int fetches_started_ = 0;
};

}  // namespace engine
