#pragma once
#include "platform/anim/tween_types.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

// Endless scale and rotation tweens on its own object (wheels, drums, blades), set up in the scene data.
class Cement_Mixture_Animation : public engine::Behaviour {
 public:
  engine::Vec3 Ending_Animation_Scale{1, 1, 1};
  engine::Vec3 Ending_Animation_Rotate{};
  bool isScale_Enable_X = false, isScale_Enable_Y = false;
  bool isRotate_Enable_X = false, isRotate_Enable_Y = false, isRotate_Enable_Z = false;
  float Animation_Time_Scale_X = 1, Animation_Time_Scale_Y = 1;
  float Animation_Time_Rotate_X = 1, Animation_Time_Rotate_Y = 1, Animation_Time_Rotate_Z = 1;
  engine::LoopType LoopType_Scale_X = engine::LoopType::Restart, LoopType_Scale_Y = engine::LoopType::Restart;
  engine::LoopType LoopType_Rotate_X = engine::LoopType::Restart, LoopType_Rotate_Y = engine::LoopType::Restart,
                   LoopType_Rotate_Z = engine::LoopType::Restart;

  void start() override;
};
