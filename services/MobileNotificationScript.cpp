/*
 * Queues a long series of local notifications in one go and remembers in the preferences that it
 * has done so. The weekly plan runs at start; the daily and every-other-day plans are alternatives
 * behind the same gate, BeginOnce, so whichever runs first shuts out the other two. Each plan
 * turns into day offsets, which FireTime converts to moments and the two send methods pass to the
 * notification centre.
 */
#include "services/MobileNotificationScript.h"

#include <array>

#include "platform/core/engine_system.h"
#include "platform/core/facades.h"
#include "platform/device/device.h"
#include "platform/sdk/android_notifications.h"
#include "services/AdFlowSettings.h"

namespace {

constexpr const char* kChannelId = "channel_id";
constexpr const char* kScheduledKey = "NotificationBool";
constexpr int kWeeks = 12;
constexpr engine::Color kAccent{0, 0.67f, 1, 1};

struct WeekendDelays {
  int first;
  int second;
};
// Days to the first and the second notification of the first weekend, by today's day (Sunday first).
constexpr std::array<WeekendDelays, 7> kWeekendDelays = {{{6, 7}, {5, 6}, {4, 5}, {3, 4}, {2, 3}, {1, 2}, {1, 7}}};

engine::AndroidNotificationCenter& center() {
  return engine::current_system<engine::AndroidNotificationCenter>();
}

engine::AndroidNotification notification(std::string title, std::string text, std::chrono::sys_seconds fire,
                                         engine::NotificationStyle style) {
  // The fields are filled by position, so their order here must follow the declaration of
  // AndroidNotification.
  return {std::move(title), std::move(text), fire, "small_icon", "large_icon", kAccent, style};
}

}  // namespace

MobileNotificationScript::MobileNotificationScript() {
  EXPOSE_METHODS(&MobileNotificationScript::Weekly_Function, &MobileNotificationScript::Daily_Function,
                 &MobileNotificationScript::Tomorrow_Function, &MobileNotificationScript::Creat_Channel);
}

void MobileNotificationScript::start() {
  if (!instance) instance = this;
  Weekly_Function();
}

void MobileNotificationScript::Weekly_Function() {
  if (!BeginOnce()) return;
  // Sunday is index 0, and at() throws for a day outside 0 to 6. On a Wednesday, index 3, the
  // delays are 3 and 4 days, which are Saturday and Sunday.
  const WeekendDelays delays = kWeekendDelays.at(engine::Application::local_now().day_of_week);
  for (int week = 0; week < kWeeks; ++week) {
    // Each week adds 7 days to both delays. From a Wednesday, week 0 gives 3 and 4, week 1 gives
    // 10 and 11, and the last, week 11, gives 80 and 81.
    Send_Notification(delays.first + 7 * week);
    Send_Notification_02(delays.second + 7 * week);
  }
}

void MobileNotificationScript::Daily_Function() {
  if (!BeginOnce()) return;
  for (int day = 1; day <= 89; ++day) Send_Notification(day);
}

void MobileNotificationScript::Tomorrow_Function() {
  if (!BeginOnce()) return;
  // Offsets 1, 3, 5 and so on up to 179 make 90 notifications.
  for (int day = 1; day <= 179; day += 2) Send_Notification(day);
}

bool MobileNotificationScript::BeginOnce() {
  // The channel is registered on every call, even when the stored flag then ends the plan.
  Creat_Channel();
  if (engine::Prefs::get_int(kScheduledKey, 0) != 0) return false;
  // Stored before the first notification is sent, so the flag records that a plan was begun, not
  // that it was completed.
  engine::Prefs::set_int(kScheduledKey, 1);
  return true;
}

void MobileNotificationScript::Creat_Channel() {
  center().register_channel({kChannelId, "Default Channel", "Generic notifications", engine::Importance::Default});
}

void MobileNotificationScript::Send_Notification(int DelayDays) {
  // The strings are passed by value, so a later change to AdFlowSettings does not reach a
  // notification already sent to the centre.
  center().send_notification(notification(AdFlowSettings::Notification_Title_01,
                                          AdFlowSettings::Notification_Text_01, FireTime(DelayDays),
                                          engine::NotificationStyle::None),
                             kChannelId);
}

void MobileNotificationScript::Send_Notification_02(int DelayDays) {
  center().send_notification(notification(AdFlowSettings::Notification_Title_02,
                                          AdFlowSettings::Notification_Text_01, FireTime(DelayDays),
                                          engine::NotificationStyle::BigTextStyle),
                             kChannelId);
}

std::chrono::sys_seconds MobileNotificationScript::FireTime(int delay_days) {
  using namespace std::chrono;
  const engine::LocalDateTime now = engine::Application::local_now();
  // The local calendar date goes into a sys_days without a time-zone conversion, so the result
  // carries local wall-clock time and not a true UTC instant.
  const sys_days today{year{now.year} / month{static_cast<unsigned>(now.month)} / day{static_cast<unsigned>(now.day)}};
  const sys_seconds moment = today + hours{now.hour} + minutes{now.minute} + seconds{now.second};
  // Adding whole days keeps the time of day and rolls over month ends: 30 January 14:30 plus 3
  // days is 2 February 14:30.
  return moment + days{delay_days};
}
