/*
 * Brings up the cloud services, requests the remote configuration and copies it into the static
 * ad-flow settings and the live ping checker. The start-up is a chain of routines that report
 * success through a shared flag, since a routine returns no value to its awaiter. The fetch
 * answers later, through the handler added just before it is requested.
 */
#include "services/RemoteSettingCloud.h"

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/sdk/cloud_services.h"
#include "platform/sdk/network_reachability.h"
#include "services/InternetConnectivity.h"
#include "services/AdFlowSettings.h"

namespace {

// Waits for a cloud task; false (with the reason logged) when it faulted.
engine::Routine await_task(std::shared_ptr<engine::CloudTask> task, std::shared_ptr<bool> ok) {
  // The predicate captures its own shared pointer, so the task stays alive while the routine is
  // suspended.
  engine::WaitPredicate completed = engine::wait_until([task] { return task->is_completed(); });
  co_await completed;
  *ok = !task->is_faulted();
  if (task->is_faulted()) engine::Debug::log_warning("Remote configuration start-up failed: " + task->error());
}

}  // namespace

void RemoteSettingCloud::start() { start_routine(StartTask()); }

engine::Routine RemoteSettingCloud::StartTask() {
  // Offline, the start-up is skipped but the fetch is still requested. Online, a failed start-up
  // ends the routine before the handler is added, so no settings are applied from here.
  if (engine::system_of<engine::Network>(engine()).online()) {
    // Starts as false, so an early exit from the child routine counts as a failure.
    const auto succeeded = std::make_shared<bool>(false);
    co_await InitializeRemoteConfigAsync(succeeded);
    if (!*succeeded) co_return;
  }
  auto& service = engine::system_of<engine::RemoteConfigService>(engine());
  // Added before the fetch is requested, so that its completion cannot be missed.
  service.add_fetch_completed(&RemoteSettingCloud::ApplyRemoteSettings);
  service.fetch_configs(userAttributes, appAttributes);
}

engine::Routine RemoteSettingCloud::InitializeRemoteConfigAsync(std::shared_ptr<bool> succeeded) {
  std::shared_ptr<engine::CloudTask> initialize;
  std::shared_ptr<engine::CloudTask> sign_in;
  engine::Engine& game = engine::current_engine();
  auto& authentication = engine::system_of<engine::AuthenticationService>(game);
  try {
    // An exception from the call itself is caught here, while a task that fails later is logged by
    // await_task; both leave the flag false.
    initialize = engine::system_of<engine::CloudServices>(game).initialize();
  } catch (const std::exception& e) {
    engine::Debug::log_warning(std::string("Remote configuration start-up failed: ") + e.what());
    co_return;
  }
  co_await await_task(initialize, succeeded);
  // With a player already signed in, the flag keeps the true set by the initialisation. Otherwise
  // it is cleared next, so that a sign-in call that throws does not report the earlier success.
  if (!*succeeded || authentication.is_signed_in()) co_return;
  *succeeded = false;
  try {
    sign_in = authentication.sign_in_anonymously();
  } catch (const std::exception& e) {
    engine::Debug::log_warning(std::string("Remote configuration start-up failed: ") + e.what());
    co_return;
  }
  co_await await_task(sign_in, succeeded);
}

void RemoteSettingCloud::ApplyRemoteSettings(const engine::ConfigResponse& /*configResponse*/) {
  // Tested before anything is written, so without a checker the ad-flow settings keep their values
  // too.
  InternetConnectivity* checker = InternetConnectivity::_instance.get_if_alive();
  if (!checker) {
    engine::Debug::log_warning("Remote settings not applied: no timed-ping checker is live");
    return;
  }
  const auto& config = engine::current_system<engine::RemoteConfigService>();
  using Values = AdFlowSettings;
  // The fallback of 120 replaces the checker's initial 130, so without the key a ping must take
  // less than 100 ms to pass.
  checker->ping = config.get_int("PingThreshold", 120);
  Values::hideBigBannerBool = config.get_bool("hideBigBannerBool", false);
  Values::IdleScreenADThreshold = config.get_int("IdleScreenADThreshold", 10);
  Values::InGameAdTextTimer = config.get_int("InGameAdTextTimer", 5);
  Values::Banner_Max_Priority = config.get_bool("Banner_Max_Priority", true);
  // MobileNotificationScript reads these titles and the first text when it schedules, so values
  // that arrive afterwards miss the notifications already queued.
  Values::Notification_Title_01 = config.get_string("Notification_Title_01", "Hello Kids!");
  Values::Notification_Title_02 = config.get_string("Notification_Title_02", "Hello Kids!");
  Values::Notification_Text_01 = config.get_string("Notification_Text_01", "Come and Play Gravelmoor");
  Values::Notification_Text_02 = config.get_string("Notification_Text_02", "Come and Play Gravelmoor");
}
