#pragma once
#include "platform/core/behaviour.h"

// The intro's arrival boundary "chrBoundry": when the character "chr" walks into it, the boundary goes,
// the character stands idle and the intro's dialogue begins.
class collisionScript : public engine::Behaviour {
 public:
  void on_trigger_enter_2d(engine::Collider2D& other) override;
};
