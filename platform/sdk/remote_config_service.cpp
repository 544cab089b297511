/*
 * Gives typed, checked reads over the config that the remote settings service holds, and forwards
 * fetches and subscriptions to it. No values are stored here: each read takes the JSON text of a
 * key from that service, parses it anew and returns the fallback unless the type fits.
 */
#include "platform/sdk/remote_config_service.h"

#include <cstdint>
#include <limits>

#include "platform/core/engine.h"
#include "platform/sdk/network_reachability.h"

namespace engine {

RemoteConfigService::RemoteConfigService(Engine& engine)
    : SimulatedService(engine, "RemoteConfig"), settings_(engine.system<RemoteSettingsService>()) {}

void RemoteConfigService::set_remote_value(std::string key, const nlohmann::json& value) {
  // Stored as JSON text, so a string keeps its quotes and parses back as a string in read().
  settings_.set_server_value(std::move(key), value.dump());
}

RemoteConfigService::Subscription RemoteConfigService::add_fetch_completed(Handler handler) {
  return settings_.subscribe_fetch_completed(std::move(handler));
}

void RemoteConfigService::fetch_configs(const nlohmann::json& user_attributes, const nlohmann::json& app_attributes) {
  check_failure("FetchConfigs");
  settings_.fetch_configs(user_attributes, app_attributes);
}

template <class T, class Accept>
T RemoteConfigService::read(std::string_view key, T fallback, const char* type_name, Accept accept) const {
  // Empty text marks a missing key, which gives the fallback without a warning.
  const std::string text = settings_.get_json(key, "");
  if (text.empty()) return fallback;
  // With exceptions off, malformed text yields a discarded value, which ends in the warning below.
  const nlohmann::json value = nlohmann::json::parse(text, nullptr, false);
  if (!value.is_discarded() && accept(value)) return value.get<T>();
  engine().log().warning("RemoteConfig: \"" + std::string(key) + "\" is not " + type_name + " (" + text +
                         "); the default is used");
  return fallback;
}

int RemoteConfigService::get_int(std::string_view key, int fallback) const {
  return read<int>(key, fallback, "an int", [](const nlohmann::json& v) {
    // Unsigned values are tested first because is_number_integer() also holds for them, and
    // 18446744073709551615 read as int64 would become -1 and pass. 3000000000 is refused here, and
    // 5.0 is refused below as a float.
    if (v.is_number_unsigned()) return v.get<std::uint64_t>() <= std::numeric_limits<int>::max();
    return v.is_number_integer() && v.get<std::int64_t>() >= std::numeric_limits<int>::min() &&
           v.get<std::int64_t>() <= std::numeric_limits<int>::max();
  });
}

float RemoteConfigService::get_float(std::string_view key, float fallback) const {
  // Integers are accepted too, so a stored 3 reads as 3.0.
  return read<float>(key, fallback, "a number", [](const nlohmann::json& v) { return v.is_number(); });
}

bool RemoteConfigService::get_bool(std::string_view key, bool fallback) const {
  return read<bool>(key, fallback, "a bool", [](const nlohmann::json& v) { return v.is_boolean(); });
}

std::string RemoteConfigService::get_string(std::string_view key, std::string_view fallback) const {
  return read<std::string>(key, std::string(fallback), "a string", [](const nlohmann::json& v) { return v.is_string(); });
}

bool RemoteConfigService::check_for_internet_connection() const { return engine().system<Network>().online(); }

}  // namespace engine
