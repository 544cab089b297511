// The order and timing of delayed and repeating calls: by due time, ties in the order scheduled, on
// the frame each comes due whether it is near or far, and cancelled ones never.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/facades.h"
#include "support/test_engine.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

// Notes "<label>.<method>" in a shared log for each call, and runs what a test hangs on a method.
class Caller : public Behaviour {
 public:
  Caller(std::vector<std::string>* log, std::string label) : log_(log), label_(std::move(label)) {
    for (const char* method : {"A", "B", "C"}) expose(method, [this, method] { called(method); });
  }
  std::function<void()> on_a;
  std::vector<double> times;  // scaled time of each call

 private:
  void called(const std::string& method) {
    log_->push_back(label_ + "." + method);
    times.push_back(Time::time());
    if (method == "A" && on_a) on_a();
  }
  std::vector<std::string>* log_;
  std::string label_;
};

class DelayedCallOrderTest : public EngineTest {
 protected:
  std::vector<Caller*> callers;
  void SetUp() override {
    boot_scene([this](Engine& e) {
      for (const char* label : {"p", "q", "r"})
        callers.push_back(&e.create_object(label).add_component<Caller>(&trace, label));
    });
    engine.step_frame();
  }
};

}  // namespace

TEST_F(DelayedCallOrderTest, CallsDueInOneFrameFireByDueTimeThenInTheOrderScheduled) {
  Caller& p = *callers[0];
  Caller& q = *callers[1];
  q.invoke("A", 0.5);
  p.invoke("B", 0.5);
  q.invoke("C", 0.5004);  // a little later, in the same frame and mostly the same bucket
  p.invoke("A", 0.5002);
  q.invoke("B", 0.5);
  p.invoke("C", 0.25);
  run(0.4);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.C"}));
  run(0.2);
  EXPECT_EQ(trace, (std::vector<std::string>{"p.C", "q.A", "p.B", "q.B", "p.A", "q.C"}));
}

// Delays inside the first bucket, across buckets, at the edge of the near wheel and far beyond it.
TEST_F(DelayedCallOrderTest, EachCallFiresOnTheFrameItComesDueNearOrFar) {
  Time::set_time_scale(8);  // long waits in few frames; a frame is 2/15 s of scaled time
  const double frame = 8.0 / 60;
  for (double delay : {0.0, 0.0004, 0.3, 3.99, 4.0, 4.2, 9.5, 61.0, 400.0}) {
    SCOPED_TRACE(delay);
    Caller& p = *callers[0];
    p.times.clear();
    const double due = Time::time() + delay;
    p.invoke("A", delay);
    while (p.times.empty() && Time::time() < due + 1) engine.step_frame();
    ASSERT_EQ(p.times.size(), 1u);
    EXPECT_GE(p.times[0] + FrameClock::kEpsilon, due);
    EXPECT_LT(p.times[0] - frame, due) << "fired a frame late";
  }
}

TEST_F(DelayedCallOrderTest, ACallScheduledWhileCallsFireJoinsThePassWhenAlreadyDue) {
  Caller& p = *callers[0];
  Caller& q = *callers[1];
  p.on_a = [&] {
    q.invoke("B", 0);  // due now: fires in this pass, after what was due before it
    q.invoke("C", 1);  // due later: waits
  };
  p.invoke("A", 0.1);
  q.invoke("A", 0.2);
  Time::set_time_scale(30);  // one frame is half a second of scaled time
  engine.step_frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"p.A", "q.A", "q.B"}));
  EXPECT_TRUE(q.is_invoking("C"));
  run(0.1);
  EXPECT_EQ(trace.back(), "q.C");
}

TEST_F(DelayedCallOrderTest, ACallCancelledByAnEarlierOneInTheSamePassDoesNotFire) {
  Caller& p = *callers[0];
  Caller& q = *callers[1];
  p.on_a = [&] { q.cancel_invoke("B"); };
  p.invoke("A", 0.1);
  q.invoke("B", 0.2);
  q.invoke("C", 0.3);
  Time::set_time_scale(30);
  engine.step_frame();
  EXPECT_EQ(trace, (std::vector<std::string>{"p.A", "q.C"}));
  EXPECT_EQ(engine.timers().size(), 0u);
}

// Repeats are counted from the first due time, not from the frame that fired the last one, so they do
// not drift; at a high time scale several come due per frame, and waits longer than the near wheel too.
TEST_F(DelayedCallOrderTest, RepeatingCallsKeepTheirSchedule) {
  struct Case {
    double time_scale, delay, rate, seconds;
  };
  for (const Case& c : {Case{1, 0.1, 0.25, 20}, Case{50, 0.1, 0.25, 2}, Case{20, 3, 7.5, 10}}) {
    SCOPED_TRACE(c.rate);
    Caller& p = *callers[0];
    p.times.clear();
    Time::set_time_scale(c.time_scale);
    const double start = Time::time();
    p.invoke_repeating("A", c.delay, c.rate);
    run(c.seconds);
    const double elapsed = Time::time() - start;
    ASSERT_EQ(p.times.size(), static_cast<std::size_t>(std::floor((elapsed - c.delay) / c.rate + 1e-9)) + 1);
    const double frame = c.time_scale / 60;
    for (std::size_t i = 0; i < p.times.size(); ++i) {
      const double due = start + c.delay + c.rate * static_cast<double>(i);
      EXPECT_GE(p.times[i] + FrameClock::kEpsilon, due) << "repeat " << i;
      EXPECT_LT(p.times[i] - frame, due) << "repeat " << i;
    }
    p.cancel_invoke();
  }
}

// Many cancelled calls, near and far, are swept out while the live ones keep their times and order.
TEST_F(DelayedCallOrderTest, CancelledCallsNeverFireAndTheRestKeepTheirOrder) {
  std::vector<Caller*> owners;
  for (int i = 0; i < 300; ++i)
    owners.push_back(&engine.create_object("o").add_component<Caller>(&trace, std::to_string(i)));
  for (std::size_t i = 0; i < owners.size(); ++i) {
    owners[i]->invoke("A", 0.5 - 0.001 * static_cast<double>(i % 7));
    owners[i]->invoke("B", 0.2 + 0.01 * static_cast<double>(i));
    owners[i]->invoke("C", 1e6);
  }
  for (std::size_t i = 0; i < owners.size(); ++i) {
    owners[i]->cancel_invoke("C");
    if (i % 3 != 0) owners[i]->cancel_invoke("A");
    if (i % 2 != 0) owners[i]->cancel_invoke("B");
  }
  std::vector<std::string> expected_a;  // by due time, the earliest being the largest i % 7; ties by i
  for (std::size_t back = 7; back-- > 0;)
    for (std::size_t i = 0; i < owners.size(); i += 3)
      if (i % 7 == back) expected_a.push_back(std::to_string(i) + ".A");
  std::vector<std::string> expected_b;
  for (std::size_t i = 0; i < owners.size(); i += 2) expected_b.push_back(std::to_string(i) + ".B");
  run(4);
  std::vector<std::string> a_calls, b_calls;
  for (const std::string& call : trace) (call.back() == 'A' ? a_calls : b_calls).push_back(call);
  EXPECT_EQ(a_calls, expected_a);
  EXPECT_EQ(b_calls, expected_b);
  EXPECT_EQ(engine.timers().size(), 0u);
  for (Caller* o : owners) EXPECT_FALSE(o->is_invoking());
}

// Calls scattered over the near wheel, across its wrap and beyond it, fired by frames of every length:
// the queue passes empty stretches of the wheel at once, so each call must still fire in due order and
// on its frame, including far calls that enter the wheel during such a pass.
TEST_F(DelayedCallOrderTest, ScatteredCallsFireInDueOrderWhateverTheFrameLength) {
  const std::vector<double> delays = {3.95, 0.02, 7.9, 4.01, 12.3, 0.5, 3.999, 8.25, 4.0, 1.0, 20.0, 0.021};
  for (double time_scale : {1.0, 7.0, 90.0, 400.0}) {
    SCOPED_TRACE(time_scale);
    std::vector<Caller*> owners;
    std::vector<std::pair<double, std::string>> expected;
    const double start = Time::time();
    for (std::size_t i = 0; i < delays.size(); ++i) {
      Caller& c = engine.create_object("s").add_component<Caller>(&trace, std::to_string(i));
      c.invoke("A", delays[i]);
      owners.push_back(&c);
      expected.emplace_back(delays[i], std::to_string(i) + ".A");
    }
    std::sort(expected.begin(), expected.end());
    trace.clear();
    Time::set_time_scale(time_scale);
    while (Time::time() < start + 21) engine.step_frame();
    std::vector<std::string> order;
    for (const auto& e : expected) order.push_back(e.second);
    EXPECT_EQ(trace, order);
    const double frame = time_scale / 60;
    for (std::size_t i = 0; i < owners.size(); ++i) {
      ASSERT_EQ(owners[i]->times.size(), 1u);
      EXPECT_GE(owners[i]->times[0] + FrameClock::kEpsilon, start + delays[i]);
      EXPECT_LT(owners[i]->times[0] - frame, start + delays[i]) << "fired a frame late: " << i;
    }
    Time::set_time_scale(1);
  }
}
