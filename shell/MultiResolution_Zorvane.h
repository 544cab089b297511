#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// Shrinks its listed objects on narrower screens, once when the scene starts: by 0.2 of x and y scale
// for an aspect from 1.4 to 1.8, by 0.3 below 1.4. The aspect is the single-precision quotient compared
// with the double bounds, so a 7:5 screen (1.4f < 1.4) takes the larger shrink.
class MultiResolution_Zorvane : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> Objects_To_ReScale_Array;

  void start() override;
  // The amount subtracted from x and y scale for a screen aspect; 0 when none.
  [[nodiscard]] static float shrink_for(float aspect);
};
