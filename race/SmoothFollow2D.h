#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

// The race camera: keeps the car at a point of the view (30 % of the width, half the height).
class SmoothFollow2D : public engine::Behaviour {
 public:
  std::string targetTag = "Player";
  engine::Vec2 position{0.3f, 0.5f};  // viewport point, 0..1 from the bottom-left
  float startDelay = 0.03f;           // not read

  void start() override;
  void update() override;

 private:
  engine::Routine FindTarget();
  engine::Ref<engine::GameObject> target;
};
