#pragma once
#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace testing_support {

// A fresh engine with an in-memory store, and a one-scene boot for tests that build their own objects.
class EngineTest : public ::testing::Test {
 protected:
  std::vector<std::string> trace;  // declared before the engine: behaviours write to it until it is gone
  engine::Engine engine;

  void boot_scene(std::function<void(engine::Engine&)> builder, const std::string& name = "Test") {
    engine.scenes().register_scene(name, std::move(builder));
    engine.boot(name);
  }
  // Whole frames for this many seconds of unscaled time (a frame is 1/60 s).
  void run(double seconds) { engine.run_for(seconds); }
};

// Appends what happens to it to a shared trace, so tests can check the order of events.
class TraceBehaviour : public engine::Behaviour {
 public:
  explicit TraceBehaviour(std::vector<std::string>* trace, std::string label = "")
      : trace_(trace), label_(std::move(label)) {
    expose("Ping", &TraceBehaviour::Ping);
  }
  void awake() override { note("awake"); }
  void on_enable() override { note("on_enable"); }
  void start() override { note("start"); }
  void fixed_update() override { if (trace_fixed) note("fixed_update"); }
  void update() override { if (trace_frames) note("update"); }
  void late_update() override { if (trace_frames) note("late_update"); }
  void on_disable() override { note("on_disable"); }
  void on_destroy() override { note("on_destroy"); }
  void Ping() { note("Ping"); }

  bool trace_frames = true;
  bool trace_fixed = true;

 private:
  void note(const std::string& what) { trace_->push_back(label_.empty() ? what : label_ + ":" + what); }
  std::vector<std::string>* trace_;
  std::string label_;
};

}  // namespace testing_support
