#pragma once
#include "platform/core/behaviour.h"

// Beside the pump's path follower in "Fueling": each time the follower reaches the end of its path
// (one pump stroke), the reservoir steps down and a blob of fuel sets off along the nozzle's hose,
// its run hosted here.
class FuelPumpPath : public engine::Behaviour {
 public:
  void start() override;

 private:
  void end_of_path();
};
