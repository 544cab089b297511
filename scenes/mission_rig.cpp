#include "scenes/mission_rig.h"

namespace scenes {

ChildPlan tap_each_time_the_hand_shows(const std::string& vehicle, int taps) {
  ChildPlan plan;
  for (int tap = 0; tap < taps; ++tap) {
    plan.push_back(ChildStep::wait_for("Hand_Indication", 20));
    plan.push_back(ChildStep::tap(vehicle));
    plan.push_back(ChildStep::wait(1));
  }
  return plan;
}

}  // namespace scenes
