#pragma once
#include <functional>
#include <memory>
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/sdk/ping.h"

// A stand-alone checker: a timed engine ping with a latency limit. Remote configuration writes its
// "PingThreshold" into `ping`. The ping's time is counted on the scaled clock, one frame per 0.05 s
// pass, so at time scale 0 a check never ends.
class InternetConnectivity : public engine::Behaviour {
 public:
  using Result = std::function<void(bool, std::shared_ptr<engine::TimedPing>)>;

  static inline engine::Ref<InternetConnectivity> _instance;
  static inline std::string PingAddress = "8.8.8.8";  // any well-known public address

  float timeOut = 1;  // the limit for the counted ping time, in seconds
  int ping = 130;     // the latency reference in ms: a check passes below ping - 20
  float tempTime = 0;
  bool busy = false;

  // A check while one is under way is dropped and never calls back.
  void CheckInternetConnection(Result action);

  void awake() override;

 private:
  void CheckPing(const std::string& ip, Result action);  // no busy guard
  engine::Routine PingRoutine(std::string address, Result action);
  void Finish(const std::shared_ptr<engine::TimedPing>& timed, const Result& action);
};
