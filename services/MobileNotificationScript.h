#pragma once
#include <chrono>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

// Schedules, once per installation ("NotificationBool"), local notifications that invite the child
// back: on the weekends of the next twelve weeks, at the time of day of the scheduling. Titles and
// texts come from the ad-flow settings (AdFlowSettings) as each notification is scheduled.
class MobileNotificationScript : public engine::Behaviour {
 public:
  static inline engine::Ref<MobileNotificationScript> instance;  // the first live script

  MobileNotificationScript();

  // Two a weekend for twelve weeks: the first kind on Saturday and the second on Sunday, except when
  // started on a Saturday (first tomorrow, second next Saturday). Runs when the scene starts.
  void Weekly_Function();
  // Every day for 89 days; and every other day for 179 days. Nothing calls them.
  void Daily_Function();
  void Tomorrow_Function();
  void Creat_Channel();
  // One notification DelayDays days from now: title 01 and text 01, plain.
  void Send_Notification(int DelayDays);
  // Title 02 with text 01, in the big-text style.
  void Send_Notification_02(int DelayDays);

  void start() override;

 private:
  // Registers the channel; true (and "NotificationBool" stored) when nothing was scheduled before.
  bool BeginOnce();
  [[nodiscard]] static std::chrono::sys_seconds FireTime(int delay_days);
};
