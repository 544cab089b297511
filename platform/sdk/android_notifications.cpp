/*
 * Keeps channels and scheduled notifications in memory and writes a journal line for each one
 * sent. Sending stores the notification under the next id and then records it, with its fire time
 * formatted as text; nothing here waits for that time or checks that the channel was registered.
 */
#include "platform/sdk/android_notifications.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

namespace engine {

std::string format_local_time(std::chrono::sys_seconds time) {
  using namespace std::chrono;
  // Rounding down, not toward zero, keeps the time of day between 00:00:00 and 23:59:59 even for
  // times before 1970.
  const sys_days day = floor<days>(time);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> clock{time - day};
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02u-%02uT%02d:%02d:%02d", static_cast<int>(ymd.year()),
                static_cast<unsigned>(ymd.month()), static_cast<unsigned>(ymd.day()),
                static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                static_cast<int>(clock.seconds().count()));
  return text;
}

void AndroidNotificationCenter::register_channel(const AndroidNotificationChannel& channel) {
  check_failure("RegisterNotificationChannel");
  // Counts repeats too: registering one id twice gives two registrations but one channel, which
  // keeps its place in the list.
  ++channel_registrations_;
  auto same = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (same == channels_.end()) channels_.push_back(channel);
  else *same = channel;
}

int AndroidNotificationCenter::send_notification(const AndroidNotification& notification, const std::string& channel_id) {
  check_failure("SendNotification");
  const int id = next_id_++;
  scheduled_.push_back({id, channel_id, notification});
  const std::chrono::weekday weekday{std::chrono::floor<std::chrono::days>(notification.fire_time)};
  // The weekday is numbered from Sunday as 0, so a fire time on 2026-01-10, a Saturday, gives 6.
  record("notification", {{"id", id},
                          {"channel", channel_id},
                          {"title", notification.title},
                          {"text", notification.text},
                          {"fire_time", format_local_time(notification.fire_time)},
                          {"day_of_week", weekday.c_encoding()},
                          {"small_icon", notification.small_icon},
                          {"large_icon", notification.large_icon},
                          {"style", notification.style == NotificationStyle::BigTextStyle ? "BigText" : "None"}});
  return id;
}

}  // namespace engine
