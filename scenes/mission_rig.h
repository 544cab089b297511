#pragma once
#include <string>

#include "scenes/child_plan.h"

namespace scenes {

// How a child plays a tap mission: each time the pointing hand shows, tap the vehicle, then look a moment.
ChildPlan tap_each_time_the_hand_shows(const std::string& vehicle, int taps);

}  // namespace scenes
