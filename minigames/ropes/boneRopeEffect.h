#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// A bone of a chain that trails the next one: the washing scene's water pipe. A fixed bone only turns;
// a crane bone drifts by its offsets.
class boneRopeEffect : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;
  float offset_Xvalue = 0, offset_Yvalue = 0;
  float followSpeed_y = 0;
  bool isFixedPoint = false;
  bool isCrane = false;

  void update() override;
};
