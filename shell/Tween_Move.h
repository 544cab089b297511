#pragma once
#include "platform/anim/ease.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

// A looping move on x and/or y, set up in the scene data.
class Tween_Move : public engine::Behaviour {
 public:
  engine::Vec3 Ending_Animation_Position{};
  bool isPosition_Enable_X = false, isPosition_Enable_Y = false;
  engine::Ease EaseType_Position_X = engine::kDefaultEase, EaseType_Position_Y = engine::kDefaultEase;
  float Time_Position_X = 1, Time_Position_Y = 1;
  bool IsLocal = false;
  float DelayTime = 0;
  int Loops = 0;  // -1: endless

  void start() override;
};
