#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/sdk/remote_config_service.h"

// An older reader of the remote configuration, into its own fields; nothing reads them. It starts
// like RemoteSettingCloud, but asks the service's own connectivity test whether to initialise.
class ReviewBoolClass : public engine::Behaviour {
 public:
  static inline engine::Ref<ReviewBoolClass> Instance;  // the last one created

  float adTimer = 30;
  int pingThresholdValue = 120;
  bool inGameAd_AdmobFirst = false;
  std::string Notification_Title_01 = "Hello Kids!";
  std::string Notification_Title_02 = "Hello Kids!";
  std::string Notification_Text_01 = "Come and Play Gravelmoor";
  std::string Notification_Text_02 = "Come and Play Gravelmoor";
  bool ReviewBoolean = false;

  nlohmann::json userAttributes = nlohmann::json::object();
  nlohmann::json appAttributes = nlohmann::json::object();

  // Reads its seven keys into its fields, from the service's current application config.
  void ApplyRemoteSettings(const engine::ConfigResponse& configResponse);

  void awake() override { Instance = this; }
  void start() override;

 private:
  engine::Routine StartTask();
};
