#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/wheel_joint_2d.h"

// A truck of physics bodies and wheel joints driven from on-screen buttons: a drive button sets the
// joints' motors and spins the wheel pictures, its release sets another speed; a second pair of buttons
// turns a bar on the truck, held between two angles while it turns.
class TruckMove : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> listofwheel_tween;  // wheel pictures spun while driving
  std::vector<engine::Ref<engine::GameObject>> listofwheelrot;     // more objects whose joints are driven
  std::vector<engine::Ref<engine::GameObject>> listofthings;       // entries 1 and 2 carry the main joints
  engine::JointMotor2D motor;
  engine::Ref<engine::GameObject> rotbar;
  bool wheel_rev = false;  // the pictures spin against the drive value
  bool flag = false;       // the bar is turning

  TruckMove();
  void start() override;
  void fixed_update() override;

  void move_fun(int val);
  void stop_fun(int val);
  void rot_top(float val);
  void rot_stop();

 private:
  void drive_joints();
  void clamp_bar(float low, float high);
};
