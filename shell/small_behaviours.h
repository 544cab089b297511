#pragma once
// Small behaviours that scene data attaches to objects to make them follow, drift, spin or switch
// animators without a controller.
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// Follows its target sideways (and in height when isControl_y), keeping its own depth.
class shadowScript : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> targetPosition;
  bool isControl_y = false;
  void update() override;
};

// Bound to animation events: stops its own animator and swaps two objects, or starts another animator.
class StopAnimation : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> enableobj;
  engine::Ref<engine::GameObject> disableobj;
  StopAnimation();
  void stopanimate();
  void startanim();
};

// Drifts along its own x axis.
class AutoMoveScript : public engine::Behaviour {
 public:
  float speed = 0;  // units per second
  void update() override;
};

// Spins about its own z axis.
class AutoRotateScript : public engine::Behaviour {
 public:
  float speed = 0;  // degrees per second
  void update() override;
};

// Bound to animation events of the menu: switches an animator off.
class Animator_OnOff_MainMenu : public engine::Behaviour {
 public:
  engine::Ref<engine::Animator> Animator_OnOff_Obj;
  Animator_OnOff_MainMenu();
  void Animator_OnOff();
};
