// Local notifications: two a weekend for twelve weeks by the device's local clock, once per installation.
#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/facades.h"
#include "platform/sdk/android_notifications.h"
#include "platform/sdk/remote_config_service.h"
#include "services/InternetConnectivity.h"
#include "services/MobileNotificationScript.h"
#include "services/RemoteSettingCloud.h"
#include "services/ads_test_fixture.h"
#include "shell/Game_AdsManager_Values.h"
#include "support/scratch_folder.h"

namespace {

using namespace std::chrono;
using Values = Game_AdsManager_Values;

// The result is the device's local clock reading kept in a sys_seconds; no time zone is applied
// anywhere. For example, at(2026y / 1 / 9, 8) is 08:00:00 on that day.
sys_seconds at(year_month_day date, int hour, int minute = 0, int second = 0) {
  return sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
}

engine::EngineOptions starting_at(sys_seconds local_start) {
  engine::EngineOptions options;
  options.device.local_start = local_start;
  return options;
}

// Three instance pointers lie outside reset_game_statics and are cleared here as well. Run this
// before a scene creates the script, so that a pointer from an earlier test doesn't influence it.
void reset_statics() {
  testing_support::reset_game_statics();
  MobileNotificationScript::instance = nullptr;
  InternetConnectivity::_instance = nullptr;
  RemoteSettingCloud::Instance = nullptr;
}

// The schedule is made while the script starts, so titles, flags and remote values that should
// affect it must be in place before this call.
void boot_with_script(engine::Engine& engine) {
  engine.scenes().register_scene("MainMenu", [](engine::Engine& e) {
    e.create_object("Notifications").add_component<MobileNotificationScript>();
  });
  engine.boot("MainMenu");
  engine.step_frame();
}

const std::vector<engine::ScheduledNotification>& scheduled(engine::Engine& engine) {
  return engine.system<engine::AndroidNotificationCenter>().scheduled();
}

std::vector<std::string> fire_times(engine::Engine& engine) {
  std::vector<std::string> out;
  for (const auto& n : scheduled(engine)) out.push_back(engine::format_local_time(n.notification.fire_time));
  return out;
}

// ---- the weekend schedule by start date ----

struct WeekendCase {
  const char* name;
  sys_seconds start;
  const char* first_pair[2];  // fire times of the first notification of each kind
  const char* last_pair[2];   // and of the twelfth
};

// Found by GoogleTest when it prints the parameter. Without it the struct would appear as a dump
// of its raw bytes.
void PrintTo(const WeekendCase& c, std::ostream* out) { *out << c.name; }

class WeekendSchedule : public ::testing::TestWithParam<WeekendCase> {
 protected:
  // The reset runs before the test body builds its engine, because the start time differs from row
  // to row.
  WeekendSchedule() { reset_statics(); }
};

TEST_P(WeekendSchedule, TwentyFourNotificationsOnTheWeekendsOfTwelveWeeksAtTheTimeOfScheduling) {
  const WeekendCase& c = GetParam();
  engine::Engine engine(starting_at(c.start));
  boot_with_script(engine);

  const std::vector<std::string> times = fire_times(engine);
  // Twelve weeks with two notifications each. They alternate by kind, so 0 and 1 are the first
  // pair and 22 and 23 the twelfth; the assertion also protects those fixed indexes.
  ASSERT_EQ(times.size(), 24u);
  EXPECT_EQ(times[0], c.first_pair[0]);
  EXPECT_EQ(times[1], c.first_pair[1]);
  EXPECT_EQ(times[22], c.last_pair[0]);
  EXPECT_EQ(times[23], c.last_pair[1]);
  const sys_seconds start_time = c.start;
  // Cutting the start down to midnight and subtracting leaves the time of day, such as 21:30:15
  // for the Monday row. Every notification has to keep it.
  const auto time_of_day = start_time - floor<days>(start_time);
  for (std::size_t i = 0; i < scheduled(engine).size(); ++i) {
    const sys_seconds fire = scheduled(engine)[i].notification.fire_time;
    const weekday day{floor<days>(fire)};
    EXPECT_TRUE(day == Saturday || day == Sunday) << times[i];
    EXPECT_EQ(fire - floor<days>(fire), time_of_day) << times[i];
    EXPECT_GT(fire, start_time) << times[i];
    // The bound is inclusive because the Sunday row reaches it: from 2026-01-11 to 2026-04-05 is
    // exactly 84 days.
    EXPECT_LE(fire - start_time, days{7 * 12}) << times[i];
    // Two places back is the previous notification of the same kind, so each kind has its own
    // weekly rhythm. Neighbours can't be compared this way: they are one day apart in most rows
    // but six in the Saturday row.
    if (i >= 2) {
      EXPECT_EQ(fire - scheduled(engine)[i - 2].notification.fire_time, days{7}) << times[i];
    }
  }
  EXPECT_EQ(engine.journal().of_type("notification").size(), 24u);
}

// The last pair lies 11 weeks, or 77 days, after the first: 2026-01-10 plus 77 days is 2026-03-28.
// The rows also cross a year's end and a 29 February, where day arithmetic on calendar fields
// could slip. The Sunday row starts one second before midnight, where rounding would move the
// date.
INSTANTIATE_TEST_SUITE_P(
    StartDates, WeekendSchedule,
    ::testing::Values(
        WeekendCase{"Monday", at(2026y / 1 / 5, 21, 30, 15), {"2026-01-10T21:30:15", "2026-01-11T21:30:15"},
                    {"2026-03-28T21:30:15", "2026-03-29T21:30:15"}},
        WeekendCase{"Friday", at(2026y / 1 / 9, 8), {"2026-01-10T08:00:00", "2026-01-11T08:00:00"},
                    {"2026-03-28T08:00:00", "2026-03-29T08:00:00"}},
        // Saturday: the first kind tomorrow (Sunday), the second a week later (Saturday).
        WeekendCase{"Saturday", at(2026y / 1 / 10, 10), {"2026-01-11T10:00:00", "2026-01-17T10:00:00"},
                    {"2026-03-29T10:00:00", "2026-04-04T10:00:00"}},
        // Sunday: nothing until the next Saturday.
        WeekendCase{"Sunday", at(2026y / 1 / 11, 23, 59, 59), {"2026-01-17T23:59:59", "2026-01-18T23:59:59"},
                    {"2026-04-04T23:59:59", "2026-04-05T23:59:59"}},
        WeekendCase{"ThursdayAtTheYearsEnd", at(2026y / 12 / 31, 12), {"2027-01-02T12:00:00", "2027-01-03T12:00:00"},
                    {"2027-03-20T12:00:00", "2027-03-21T12:00:00"}},
        WeekendCase{"LeapYearFebruary", at(2028y / 2 / 23, 7), {"2028-02-26T07:00:00", "2028-02-27T07:00:00"},
                    {"2028-05-13T07:00:00", "2028-05-14T07:00:00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- what each notification carries ----

class LocalNotifications : public ::testing::Test {
 protected:
  LocalNotifications() { reset_statics(); }
  engine::Engine engine;
  engine::AndroidNotificationCenter& center() { return engine.system<engine::AndroidNotificationCenter>(); }
};

// The holder's values are set before the boot because the script reads them while scheduling. Four
// different strings make a mix-up visible: the second kind takes its own title but shares the
// first kind's text.
TEST_F(LocalNotifications, FirstKindPlainWithTitleAndTextOneSecondBigTextWithTitleTwoAndStillTextOne) {
  Values::Notification_Title_01 = "T1";
  Values::Notification_Title_02 = "T2";
  Values::Notification_Text_01 = "X1";
  Values::Notification_Text_02 = "X2";  // never shown
  boot_with_script(engine);
  ASSERT_EQ(scheduled(engine).size(), 24u);
  for (std::size_t i = 0; i < 24; ++i) {
    const engine::ScheduledNotification& n = scheduled(engine)[i];
    // Even places hold the first kind and odd places the second, the same order as in the journal
    // below.
    const bool first = i % 2 == 0;
    EXPECT_EQ(n.notification.title, first ? "T1" : "T2");
    EXPECT_EQ(n.notification.text, "X1");
    EXPECT_EQ(n.notification.style, first ? engine::NotificationStyle::None : engine::NotificationStyle::BigTextStyle);
    EXPECT_EQ(n.channel, "channel_id");
    EXPECT_EQ(n.notification.small_icon, "small_icon");
    EXPECT_EQ(n.notification.large_icon, "large_icon");
    EXPECT_EQ(n.notification.color, (engine::Color{0, 0.67f, 1, 1}));
  }
  const auto lines = engine.journal().of_type("notification");
  ASSERT_EQ(lines.size(), 24u);
  EXPECT_EQ(lines[1].fields["title"], "T2");
  EXPECT_EQ(lines[1].fields["text"], "X1");
  EXPECT_EQ(lines[0].fields["fire_time"], "2026-01-10T10:00:00");  // the default device starts on a Monday at 10:00
}

// The flag is read back as 1 after scheduling; that value is what keeps later starts from
// scheduling again.
TEST_F(LocalNotifications, TheChannelIsRegisteredWithItsPropertiesBeforeScheduling) {
  boot_with_script(engine);
  ASSERT_EQ(center().channels().size(), 1u);
  const engine::AndroidNotificationChannel& channel = center().channels()[0];
  EXPECT_EQ(channel.id, "channel_id");
  EXPECT_EQ(channel.name, "Default Channel");
  EXPECT_EQ(channel.description, "Generic notifications");
  EXPECT_EQ(channel.importance, engine::Importance::Default);
  EXPECT_EQ(engine::Prefs::get_int("NotificationBool"), 1);
}

// ---- once per installation ----

TEST_F(LocalNotifications, AnyNonZeroFlagCountsAsScheduledButTheChannelIsRegisteredAgain) {
  // A value that the script doesn't write itself. Reading -3 back afterwards shows that the flag
  // is tested against zero and left untouched when scheduling is skipped.
  engine::Prefs::set_int("NotificationBool", -3);
  boot_with_script(engine);
  EXPECT_TRUE(scheduled(engine).empty());
  EXPECT_EQ(center().channel_registrations(), 1);
  EXPECT_EQ(engine::Prefs::get_int("NotificationBool"), -3);
}

// Loading the scene again destroys the first script and starts another. The flag stops the second
// schedule, but the channel is registered on each start, hence 24 notifications and 2
// registrations.
TEST_F(LocalNotifications, ASecondStartInTheSameRunSchedulesNothingMore) {
  boot_with_script(engine);
  engine.scenes().load("MainMenu");
  engine.run_frames(2);
  EXPECT_EQ(scheduled(engine).size(), 24u);
  EXPECT_EQ(center().channel_registrations(), 2);
  EXPECT_TRUE(MobileNotificationScript::instance);  // the first script is gone: the new one took its place
}

// Each pass stands for one process: fresh statics and a fresh engine over the same preferences
// file. The engine is destroyed at the end of the pass, before the next one opens the file. Only
// the stored flag carries over, so the second pass schedules 0, while its own new centre still
// counts 1 registration.
TEST(LocalNotificationsAcrossLaunches, TheSecondLaunchOfAnInstallationSchedulesNothing) {
  testing_support::ScratchFolder folder;
  const auto path = folder / "prefs.sqlite";
  engine::EngineOptions options;
  options.store_file = path;
  for (int launch = 0; launch < 2; ++launch) {
    reset_statics();
    engine::Engine engine(options);
    boot_with_script(engine);
    EXPECT_EQ(scheduled(engine).size(), launch == 0 ? 24u : 0u) << "launch " << launch;
    EXPECT_EQ(engine.system<engine::AndroidNotificationCenter>().channel_registrations(), 1);
  }
}

// One flag serves all the schedules, so whichever runs first shuts out the rest. The calls still
// register the channel: once at the start and once for each of the two functions makes 3.
TEST_F(LocalNotifications, TheOtherSchedulesShareTheOncePerInstallationFlag) {
  boot_with_script(engine);  // the weekly schedule has run
  MobileNotificationScript& script = *MobileNotificationScript::instance;
  script.Daily_Function();
  script.Tomorrow_Function();
  EXPECT_EQ(scheduled(engine).size(), 24u);
  EXPECT_EQ(center().channel_registrations(), 3);
}

// One schedule: the member function to call, how many notifications it makes, the day of the first
// and the days between them.
struct OtherScheduleCase {
  const char* name;
  void (MobileNotificationScript::*schedule)();
  std::size_t count;
  int first_day, step;
};

void PrintTo(const OtherScheduleCase& c, std::ostream* out) { *out << c.name; }

class OtherSchedules : public LocalNotifications, public ::testing::WithParamInterface<OtherScheduleCase> {};

TEST_P(OtherSchedules, ScheduleFirstKindNotificationsEverySoManyDays) {
  const OtherScheduleCase& c = GetParam();
  // The script's own start would fill the list with the weekly schedule and set the flag. Setting
  // the flag first keeps the list empty; clearing it after the boot lets the schedule under test
  // run.
  engine::Prefs::set_int("NotificationBool", 1);
  boot_with_script(engine);  // the weekly schedule finds the flag set
  engine::Prefs::set_int("NotificationBool", 0);
  (MobileNotificationScript::instance.get_if_alive()->*c.schedule)();
  ASSERT_EQ(scheduled(engine).size(), c.count);
  // The start is worked back from the first fire time, so the loop below measures the spacing
  // between notifications, not their distance from the device's clock.
  const sys_seconds start = engine.system<engine::AndroidNotificationCenter>().scheduled()[0].notification.fire_time -
                            days{c.first_day};
  for (std::size_t i = 0; i < c.count; ++i) {
    // With step 1 the 89 daily notifications fall on days 1 to 89. With step 2 the 90 others fall
    // on days 1, 3, 5 and so on up to 1 + 2 x 89 = 179.
    EXPECT_EQ(scheduled(engine)[i].notification.fire_time - start, days{c.first_day + c.step * static_cast<int>(i)});
    EXPECT_EQ(scheduled(engine)[i].notification.style, engine::NotificationStyle::None);
  }
  EXPECT_EQ(engine::Prefs::get_int("NotificationBool"), 1);
}

INSTANTIATE_TEST_SUITE_P(Schedules, OtherSchedules,
                         ::testing::Values(OtherScheduleCase{"Daily", &MobileNotificationScript::Daily_Function, 89, 1, 1},
                                           OtherScheduleCase{"EveryOtherDay", &MobileNotificationScript::Tomorrow_Function,
                                                             90, 1, 2}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- titles come from the holder at the moment of scheduling ----

TEST_F(LocalNotifications, RemoteTitlesAppliedAfterTheSchedulingDoNotChangeItButTheyReachTheHolder) {
  auto& remote = engine.system<engine::RemoteConfigService>();
  remote.set_remote_value("Notification_Title_01", "Remote title");
  // All three components start in the same scene, so the script schedules before the remote values
  // have been applied. The first title is then still the holder's launch value, and the remote one
  // arrives too late for the notifications already made.
  engine.scenes().register_scene("StartUp", [](engine::Engine& e) {
    e.create_object("Connectivity").add_component<InternetConnectivity>();
    e.create_object("RemoteSettings").add_component<RemoteSettingCloud>();
    e.create_object("Notifications").add_component<MobileNotificationScript>();
  });
  engine.boot("StartUp");
  engine.run_for(1);
  ASSERT_EQ(scheduled(engine).size(), 24u);
  EXPECT_EQ(scheduled(engine)[0].notification.title, "Hello Kids !!");
  EXPECT_EQ(Values::Notification_Title_01, "Remote title");
}

// The counterpart of the test above: the remote values get a second to arrive in a scene without
// the script, and only then is the script's scene loaded. Title 02 has no remote value set, yet it
// changes too, because applying the settings also writes their defaults.
TEST_F(LocalNotifications, RemoteTitlesAppliedBeforeTheScriptsSceneAreScheduled) {
  engine.system<engine::RemoteConfigService>().set_remote_value("Notification_Title_01", "Remote title");
  engine.scenes().register_scene("StartUp", [](engine::Engine& e) {
    engine::GameObject& services = e.create_object("Services");
    services.add_component<InternetConnectivity>();
    services.add_component<RemoteSettingCloud>();
    // Keeps the connectivity checker and the remote settings alive when the script's scene
    // replaces this one.
    e.dont_destroy_on_load(services);
  });
  engine.scenes().register_scene("MainMenu", [](engine::Engine& e) {
    e.create_object("Notifications").add_component<MobileNotificationScript>();
  });
  engine.boot("StartUp");
  engine.run_for(1);
  engine.scenes().load("MainMenu");
  engine.run_frames(2);
  ASSERT_EQ(scheduled(engine).size(), 24u);
  EXPECT_EQ(scheduled(engine)[0].notification.title, "Remote title");
  EXPECT_EQ(scheduled(engine)[1].notification.title, "Hello Kids!");  // the remote default of title 02
}

}  // namespace
