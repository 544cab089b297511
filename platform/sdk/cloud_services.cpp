/*
 * Runs the simulated cloud start-up and anonymous sign-in as timed tasks. Each service begins a
 * task in its own queue, whose input-stage hook finishes the tasks that are due, fills in their
 * result and calls back into the service, which sets its state flag unless the task faulted and
 * journals the outcome. Sign-in checks the initialisation flag when it is called, so
 * initialisation has to complete first.
 */
#include "platform/sdk/cloud_services.h"

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"

#include <algorithm>

namespace engine {

CloudTaskQueue::CloudTaskQueue(Engine& engine, std::function<void(bool)> on_complete)
    : engine_(engine), on_complete_(std::move(on_complete)) {
  // The hook captures this, so the queue must stay at the same address for as long as the engine
  // runs the hook.
  engine.add_stage_hook(FrameStage::Input, [this] { complete_due(); });
}

std::shared_ptr<CloudTask> CloudTaskQueue::begin(double delay_seconds, std::optional<std::string> error) {
  auto task = std::make_shared<CloudTask>();
  running_.push_back({engine_.clock().realtime_since_startup() + delay_seconds, std::move(error), task});
  return task;
}

void CloudTaskQueue::complete_due() {
  if (running_.empty()) return;
  const double now = engine_.clock().realtime_since_startup();
  std::vector<Running> due;
  std::erase_if(running_, [&](Running& r) {
    if (r.due > now + FrameClock::kEpsilon) return false;
    due.push_back(std::move(r));
    return true;
  });
  // Due tasks have already left running_, so a callback that begins another task cannot disturb
  // this loop.
  for (Running& r : due) {
    r.task->error_ = std::move(r.error);
    r.task->completed_ = true;
    // is_faulted() reads false until completed_ is set, so the outcome is taken last.
    on_complete_(r.task->is_faulted());
  }
}

CloudServices::CloudServices(Engine& engine)
    : SimulatedService(engine, "CloudServices"), tasks_(engine, [this](bool faulted) {
        if (!faulted) initialized_ = true;
        record("cloud", {{"event", "initialized"}, {"faulted", faulted}});
      }) {}

std::shared_ptr<CloudTask> CloudServices::initialize() {
  check_failure("InitializeAsync");
  ++initialize_calls_;
  record("cloud", {{"event", "initialize"}});
  return tasks_.begin(delay_, error_);
}

AuthenticationService::AuthenticationService(Engine& engine)
    : SimulatedService(engine, "Authentication"), tasks_(engine, [this](bool faulted) {
        if (!faulted) signed_in_ = true;
        record("cloud", {{"event", "signed_in"}, {"faulted", faulted}});
      }) {}

std::shared_ptr<CloudTask> AuthenticationService::sign_in_anonymously() {
  check_failure("SignInAnonymouslyAsync");
  ++sign_in_calls_;
  record("cloud", {{"event", "sign_in_anonymously"}});
  // A configured error wins over the check below. That check is made at the call, so the task
  // faults even if initialisation completes during its delay.
  std::optional<std::string> error = error_;
  if (!error && !engine().system<CloudServices>().initialized()) error = "cloud services are not initialised";
  return tasks_.begin(delay_, std::move(error));
}

}  // namespace engine
