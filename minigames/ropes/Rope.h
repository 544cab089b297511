#pragma once
#include "minigames/ropes/RopeBase.h"

// A rope whose first point follows the pointer; its far end falls freely.
class Rope : public RopeBase {
 public:
  Rope();
  void start() override;
  void update() override;

 protected:
  [[nodiscard]] verlet::Pins pins() const override;

 private:
  [[nodiscard]] static engine::Vec2 pointer_in_world();
};
