#pragma once
#include <memory>

#include <nlohmann/json.hpp>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/sdk/remote_config_service.h"

// Reads the game's own remote settings: the ping limit of the timed-ping checker, then the ad-flow and
// notification settings (AdFlowSettings). Starts when its scene starts: initialises the cloud services
// and signs in anonymously (when reachable), adds its handler, asks for one fetch.
class RemoteSettingCloud : public engine::Behaviour {
 public:
  static inline engine::Ref<RemoteSettingCloud> Instance;  // the last one created

  nlohmann::json userAttributes = nlohmann::json::object();
  nlohmann::json appAttributes = nlohmann::json::object();

  // Initialises the cloud services, then signs in anonymously unless a player is signed in already.
  // A failure ends the routine; the result (true when all went well) is written to `succeeded`.
  // Runs as a child of the awaiting behaviour's routine (the older reader uses it too).
  static engine::Routine InitializeRemoteConfigAsync(std::shared_ptr<bool> succeeded);
  // The fetch-completed handler. It reads from the service's current application config, whatever
  // the response says, so a failed fetch applies what the service already holds, or the defaults.
  // The settings are written only while a timed-ping checker is live: its ping limit comes first.
  static void ApplyRemoteSettings(const engine::ConfigResponse& configResponse);

  void awake() override { Instance = this; }
  void start() override;

 private:
  engine::Routine StartTask();
};
