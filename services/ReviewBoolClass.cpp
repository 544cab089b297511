/*
 * Fetches the remote configuration into the fields of this one object. It borrows the cloud
 * start-up from RemoteSettingCloud, then adds its own handler and requests its own fetch.
 */
#include "services/ReviewBoolClass.h"

#include "platform/core/engine_system.h"
#include "services/RemoteSettingCloud.h"

void ReviewBoolClass::start() { start_routine(StartTask()); }

engine::Routine ReviewBoolClass::StartTask() {
  auto& service = engine::system_of<engine::RemoteConfigService>(engine());
  // A negative connectivity test skips the initialisation but not the fetch; a failed
  // initialisation ends the routine without adding the handler.
  if (service.check_for_internet_connection()) {
    const auto succeeded = std::make_shared<bool>(false);
    co_await RemoteSettingCloud::InitializeRemoteConfigAsync(succeeded);
    if (!*succeeded) co_return;
  }
  // The handler outlives this behaviour (it is never removed); once the behaviour is gone it does nothing.
  engine::Ref<ReviewBoolClass> self(*this);
  service.add_fetch_completed([self](const engine::ConfigResponse& response) {
    if (ReviewBoolClass* reader = self.get_if_alive()) reader->ApplyRemoteSettings(response);
  });
  service.fetch_configs(userAttributes, appAttributes);
}

void ReviewBoolClass::ApplyRemoteSettings(const engine::ConfigResponse& /*configResponse*/) {
  const auto& config = engine::system_of<engine::RemoteConfigService>(engine());
  // Each text falls back to the field's present value, so a missing key leaves it unchanged.
  Notification_Title_01 = config.get_string("Notification_Title_01", Notification_Title_01);
  Notification_Title_02 = config.get_string("Notification_Title_02", Notification_Title_02);
  Notification_Text_01 = config.get_string("Notification_Text_01", Notification_Text_01);
  Notification_Text_02 = config.get_string("Notification_Text_02", Notification_Text_02);
  // These three fall back to fixed values instead, so a missing key resets them. The first two
  // keys, "InGameAdTime" and "PingValue", differ from the ones RemoteSettingCloud reads.
  adTimer = config.get_float("InGameAdTime", 30);
  pingThresholdValue = config.get_int("PingValue", 120);
  inGameAd_AdmobFirst = config.get_bool("InGameAd_AdmobFirst", false);
}
