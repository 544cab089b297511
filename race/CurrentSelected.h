#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

class CarSelect;
class LevelSelect;

// On an item of a scroll view: while the item is near the centre point, the grids' current item is it.
class CurrentSelected : public engine::Behaviour {
 public:
  static constexpr float kNear = 100;  // units

  int id = 0;
  engine::Ref<engine::GameObject> centerPoint;
  engine::Ref<CarSelect> carSelect;      // optional
  engine::Ref<LevelSelect> levelSelect;  // optional

  void update() override;

 private:
  float Dist = 0;
};
