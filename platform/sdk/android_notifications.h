#pragma once
#include <chrono>
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/sdk/simulated_service.h"

namespace engine {

enum class Importance { None = 0, Low = 1, Default = 2, High = 3 };

struct AndroidNotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  Importance importance = Importance::Default;
};

enum class NotificationStyle { None, BigTextStyle };

// A notification to fire at a local wall-clock time (the same clock as Device::local_now()).
struct AndroidNotification {
  std::string title;
  std::string text;
  std::chrono::sys_seconds fire_time{};
  std::string small_icon;
  std::string large_icon;
  Color color;
  NotificationStyle style = NotificationStyle::None;
};

struct ScheduledNotification {
  int id;
  std::string channel;
  AndroidNotification notification;
};

// Stand-in for Android's local notifications: channels registered by id (registering an id again
// replaces it) and notifications scheduled on a channel. Each scheduled one gets an id and a journal
// line "notification" with its title, text, fire time, icons, style and channel. Main thread only.
class AndroidNotificationCenter : public SimulatedService {
 public:
  explicit AndroidNotificationCenter(Engine& engine) : SimulatedService(engine, "AndroidNotifications") {}

  void register_channel(const AndroidNotificationChannel& channel);
  int send_notification(const AndroidNotification& notification, const std::string& channel_id);

  [[nodiscard]] const std::vector<AndroidNotificationChannel>& channels() const { return channels_; }
  [[nodiscard]] int channel_registrations() const { return channel_registrations_; }
  [[nodiscard]] const std::vector<ScheduledNotification>& scheduled() const { return scheduled_; }

 private:
  std::vector<AndroidNotificationChannel> channels_;
  std::vector<ScheduledNotification> scheduled_;
  int channel_registrations_ = 0;
  int next_id_ = 1;
};

// "2026-01-10T10:00:00": how fire times are written to the journal.
std::string format_local_time(std::chrono::sys_seconds time);

}  // namespace engine
