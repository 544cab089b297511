#pragma once
#include "minigames/ropes/RopeBase.h"
#include "platform/core/game_object.h"

// A thicker pipe held between two objects, drawn at depth -3. Its first two points are moved only by
// the pins and the corrections.
class RopePipeScript : public RopeBase {
 public:
  engine::Ref<engine::GameObject> StartPoint, EndPoint;

  RopePipeScript();
  void start() override;
  void update() override;

 protected:
  [[nodiscard]] verlet::Pins pins() const override;
};
