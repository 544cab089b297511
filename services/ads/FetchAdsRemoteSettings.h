#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/sdk/remote_settings_service.h"

// Fetches the remote ad settings ("AdsSettings") once and, when the fetch brings a usable record,
// makes it the run's record (which stores it for the next run). Lives on the ad manager's object.
class FetchAdsRemoteSettings : public engine::Behaviour {
 public:
  bool hasInitialized = false;  // the fetch was started and the handler subscribed

  // Subscribes the completion handler and starts one fetch; the ad start-up calls it once online.
  void Initialize();
  // Only a successful fetch is read; its "AdsSettings" value (default "{}") goes to ParseData.
  void OnFetchCompleted(const engine::ConfigResponse& response);
  // A value of two characters or fewer is ignored; one that is not a valid record is logged and ignored.
  void ParseData(const std::string& data);

  void on_destroy() override;

 private:
  engine::RemoteSettingsService::Subscription subscription_ = 0;
};
