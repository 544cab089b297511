#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/physics/shape_colliders_2d.h"

// On a panel of the first-generation assembling scene: while the panel is open the parts in the bar
// cannot be taken.
class Assemblin_Panel_OnOff_Items : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::BoxCollider2D>> Collider_Array;  // set in the scene data; the lock uses the bar

  void on_enable() override;
  void on_disable() override;

 private:
  void switch_parts(bool on);
};
