#pragma once
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/sdk/remote_settings_service.h"
#include "platform/sdk/simulated_service.h"

namespace engine {

// Stand-in for the remote configuration service as the game's own settings reach it (after the cloud
// services' initialisation and a sign-in). It is the same service as the older remote settings
// interface: one server, one fetch-completed notification, one application config, so a fetch asked
// for by either side completes for every handler of both. Fetches complete on the main thread.
//
// Reads are by key with a default; a missing key or a value of another type gives the default (and
// a warning in the log for the wrong type).
class RemoteConfigService : public SimulatedService {
 public:
  using Handler = RemoteSettingsService::Handler;
  using Subscription = RemoteSettingsService::Subscription;

  explicit RemoteConfigService(Engine& engine);

  // Simulation: a value the server holds, removed again, how long a fetch takes, and a status to
  // answer with whatever the network (Failed, Pending...). Offline, a fetch fails.
  void set_remote_value(std::string key, const nlohmann::json& value);
  void remove_remote_value(std::string_view key) { settings_.remove_server_value(key); }
  void set_latency(double seconds) { settings_.set_latency(seconds); }
  void set_forced_status(std::optional<ConfigRequestStatus> status) { settings_.set_forced_status(status); }

  Subscription add_fetch_completed(Handler handler);
  void fetch_configs(const nlohmann::json& user_attributes, const nlohmann::json& app_attributes);
  [[nodiscard]] int fetches_started() const { return settings_.fetches_started(); }
  [[nodiscard]] std::size_t handler_count() const { return settings_.handler_count(); }

  // The application config: what the last successful fetch brought.
  [[nodiscard]] int get_int(std::string_view key, int fallback) const;
  [[nodiscard]] float get_float(std::string_view key, float fallback) const;
  [[nodiscard]] bool get_bool(std::string_view key, bool fallback) const;
  [[nodiscard]] std::string get_string(std::string_view key, std::string_view fallback) const;

  // The service's own connectivity test.
  [[nodiscard]] bool check_for_internet_connection() const;

 private:
  template <class T, class Accept>
  T read(std::string_view key, T fallback, const char* type_name, Accept accept) const;

  RemoteSettingsService& settings_;
};

}  // namespace engine
