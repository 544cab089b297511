#pragma once
#include "minigames/ropes/RopeBase.h"
#include "minigames/ropes/first_image.h"
#include "platform/core/game_object.h"
#include "platform/core/routine.h"

class DragScript;

// A rope held at both ends by scene objects: the fueling scene's hose. In crane mode it is a short
// cable that hangs from its start with a hook at its end; the drawn cable trails the simulation.
class RopeBridge : public RopeBase {
 public:
  engine::Ref<engine::GameObject> StartPoint, EndPoint;
  bool isCrane = false;
  float ropeSpeed = 0;  // easing rate of the drawn crane cable
  engine::Ref<engine::GameObject> hookImg;
  float hookSpeed = 0;
  engine::Vec2 hookOffsetValue{};
  float rotOffset = 0;   // degrees
  bool isHookDrag = false;  // the hook leads the cable's end
  bool isBurntTruck = false;
  // The fuel blob of the fueling scene's hose: a carrier that hops along the hose's points, its image
  // enabled while a blob is under way, and the visible blob that follows it.
  engine::Ref<engine::GameObject> fuelParticle, actualParticle;
  engine::Vec3 actualPArticleSize{1, 1, 1};

  RopeBridge();
  void start() override;
  void update() override;

  // Swings the hook onto the truck; the crane lifter starts it on its own object.
  engine::Routine hookedTheTruck();

  // One blob of fuel along the hose into the tank; on arrival the portion of the pump stroke fills the
  // tank and the fueling bar by a third, and the third portion ends the fuelling.
  engine::Routine moveTheParticle();
  void disableFuelParticle();

 protected:
  [[nodiscard]] verlet::Pins pins() const override;

 private:
  static constexpr int kCraneCablePoints = 4;
  engine::Routine build_routine();
  void draw_trailing();
  void move_hook();
  void follow_carrier();
  engine::Routine deliver_portion(int portion);
  void finish_fueling();

  FirstImage carrier_image_, blob_image_;  // of fuelParticle and actualParticle
};
