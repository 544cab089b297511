#pragma once
#include "platform/core/behaviour.h"

// The trigger logic on the first-generation washing scene's tool colliders, chosen by its own object's
// name: "WaterGunCollider" washes the dirt off the truck's "MainCollider", "ShampooCollider" shampoos
// the bubble spots, "Roller Collider 01" and "Roller Collider 02" wipe the spots they pass.
class MainCollider_Washing : public engine::Behaviour {
 public:
  int bubblesCounter = 0;  // the number of bubble spots
  int counter = 0;         // bubble spots shampooed so far
  float hh = 0;            // the shampoo bar's step, 1 / bubblesCounter
  int ShampooCounter = 0, counter2 = 0;

  MainCollider_Washing();
  void start() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;
  void on_trigger_stay_2d(engine::Collider2D& other) override;

  void Get_Legnth();

 private:
  void count_spots();
  void shampoo(engine::GameObject& spot);
  void roll_over(engine::GameObject& spot, bool first_roller);
};
