/*
 * Times one ping at a time and reports through a callback whether it was quick enough. A routine
 * waits for the reply or the time-out, then Finish clears the shared state and judges the result.
 */
#include "services/InternetConnectivity.h"

#include "platform/core/facades.h"

namespace {

constexpr double kPassSeconds = 0.05;
constexpr int kLatencyMarginMs = 20;

}  // namespace

void InternetConnectivity::awake() {
  if (!_instance) _instance = this;
}

void InternetConnectivity::CheckInternetConnection(Result action) {
  if (busy) return;
  busy = true;
  start_routine(PingRoutine(PingAddress, std::move(action)));
}

void InternetConnectivity::CheckPing(const std::string& ip, Result action) {
  busy = true;
  start_routine(PingRoutine(ip, std::move(action)));
}

engine::Routine InternetConnectivity::PingRoutine(std::string address, Result action) {
  auto timed = std::make_shared<engine::TimedPing>(engine(), std::move(address));
  // At 60 frames a second each pass adds about 0.017, so a limit of 1 takes about 60 passes, or at
  // least 3 s of waiting.
  while (!timed->is_done() && tempTime < timeOut) {
    tempTime += static_cast<float>(engine::Time::delta_time());  // one frame per pass, not the wait
    co_await engine::wait_seconds(kPassSeconds);
  }
  Finish(timed, action);
}

void InternetConnectivity::Finish(const std::shared_ptr<engine::TimedPing>& timed, const Result& action) {
  // busy and tempTime are reset before the callback runs, so the callback may start the next check
  // itself.
  busy = false;
  engine::Debug::log("Ping is : " + std::to_string(timed->time()));
  const float taken = tempTime;
  tempTime = 0;
  // With ping at 130 the limit is 110: a reply of 109 ms passes and one of 110 ms fails.
  const bool result = taken < timeOut && timed->time() < ping - kLatencyMarginMs;
  if (action) action(result, timed);
}
