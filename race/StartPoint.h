#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"

// Places the chosen car ("SelectedCar") at its own position and rotation when the track starts.
class StartPoint : public engine::Behaviour {
 public:
  std::vector<std::string> cars;  // template paths of the cars, indexed by car id

  void start() override;
};
