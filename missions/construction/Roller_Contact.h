#pragma once
#include "missions/construction/Sand_Collider.h"
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "shell/scene_fields.h"

// The trigger at the front of each road roller. Both rollers share one Sand_Collider, which keeps the
// heaps' state across both passes; each roller's trigger hands it what it meets.
class Roller_Contact : public engine::Behaviour, public SceneFields {
 public:
  engine::Ref<Sand_Collider> Sand;

  Roller_Contact() { require_field("Sand", Sand); }
  void on_trigger_enter_2d(engine::Collider2D& other) override { Sand->on_trigger_enter_2d(other); }
};
