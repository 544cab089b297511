/*
 * Turns one remote fetch into new ad settings. The handler subscribed by Initialize passes a
 * successful response's stored text to ParseData, which hands a valid record to AdsManager and
 * otherwise leaves the current one in place.
 */
#include "services/ads/FetchAdsRemoteSettings.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "services/ads/AdsManager.h"

void FetchAdsRemoteSettings::Initialize() {
  auto& service = engine::system_of<engine::RemoteSettingsService>(engine());
  hasInitialized = true;
  // Subscribed before the fetch starts, so that even an immediate completion finds the handler.
  // The lambda holds a bare this, which is why on_destroy must unsubscribe.
  subscription_ = service.subscribe_fetch_completed([this](const engine::ConfigResponse& r) { OnFetchCompleted(r); });
  service.fetch_configs(nlohmann::json::object(), nlohmann::json::object());
}

void FetchAdsRemoteSettings::OnFetchCompleted(const engine::ConfigResponse& response) {
  if (response.requestStatus != engine::ConfigRequestStatus::Success) return;
  ParseData(engine::system_of<engine::RemoteSettingsService>(engine()).get_json("AdsSettings", "{}"));
}

void FetchAdsRemoteSettings::ParseData(const std::string& data) {
  // The default "{}" has size 2 and stops here, so a missing setting leaves no warning.
  if (data.size() <= 2) return;
  std::string error;
  if (auto record = AdsRemoteSettings::FromJson(data, &error)) {
    AdsManager::SetRemoteSettings(*record);
  } else {
    engine::Debug::log_warning("Fetched ad settings ignored (" + error + "); keeping the current ones");
  }
}

void FetchAdsRemoteSettings::on_destroy() {
  if (hasInitialized) engine::system_of<engine::RemoteSettingsService>(engine()).unsubscribe_fetch_completed(subscription_);
}
