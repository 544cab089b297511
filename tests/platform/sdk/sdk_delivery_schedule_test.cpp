// When simulated SDK answers arrive: on the first frame at or after their due time, by due time and
// then in the order scheduled, on the SDK's worker thread, whatever order they were scheduled in.
#include <gtest/gtest.h>

#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/sdk/sdk_delivery_schedule.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

class DeliveryScheduleTest : public EngineTest {
 protected:
  void SetUp() override { boot_scene([](Engine&) {}); }

  // A delivery that notes "<label>@<frame>" on the worker thread.
  SdkDeliverySchedule::Delivery noting(std::string label) {
    return [this, label] {
      const std::string note = label + "@" + std::to_string(frame);
      return std::function<void()>([this, note] {
        std::lock_guard lock(mutex);
        if (std::this_thread::get_id() != main_thread) notes.push_back(note);
        else notes.push_back(note + " on the main thread");
      });
    };
  }
  // Steps frames, counting them; the schedule reads the clock at each frame's input stage.
  void frames(int count) {
    for (int i = 0; i < count; ++i) {
      ++frame;
      engine.step_frame();
    }
  }

  std::mutex mutex;
  std::vector<std::string> notes;
  int frame = 0;
  std::thread::id main_thread = std::this_thread::get_id();
  SdkDeliverySchedule schedule{engine};  // last: its worker is joined before the notes go
};

}  // namespace

// Scheduled latest-first and out of order, so an entry added after a later one must still be
// delivered on its own frame; equal due times keep the order they were scheduled in.
TEST_F(DeliveryScheduleTest, EachAnswerComesOnItsFrameByDueTimeThenInTheOrderScheduled) {
  schedule.at(0.5, noting("late"));
  schedule.at(0.1, noting("b"));
  schedule.at(0.05, noting("first"));
  schedule.at(0.1, noting("c"));
  schedule.at(0.1, noting("twice"), 2);
  frames(3);  // 0.05 s
  EXPECT_EQ(notes, (std::vector<std::string>{"first@3"}));
  frames(3);  // 0.1 s
  EXPECT_EQ(notes, (std::vector<std::string>{"first@3", "b@6", "c@6", "twice@6", "twice@6"}));
  EXPECT_EQ(schedule.pending(), 1u);
  schedule.at(0.01, noting("added last, due first"));
  frames(1);
  EXPECT_EQ(notes.back(), "added last, due first@7");
  frames(23);  // 0.5 s
  EXPECT_EQ(notes.back(), "late@30");
  EXPECT_EQ(schedule.pending(), 0u);
}

// A delivery that schedules another, even one due at once, sees it come on the next frame; a delivery
// that answers nothing hands nothing to the worker.
TEST_F(DeliveryScheduleTest, WhatADeliverySchedulesComesNextFrameAndANullAnswerIsSkipped) {
  schedule.at(0.05, [this] {
    schedule.at(0, noting("chained"));
    return std::function<void()>{};
  });
  frames(3);
  EXPECT_TRUE(notes.empty());
  EXPECT_EQ(schedule.pending(), 1u);
  frames(1);
  EXPECT_EQ(notes, (std::vector<std::string>{"chained@4"}));
}
