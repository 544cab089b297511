#pragma once
#include "platform/anim/animator.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "services/SplashCallback.h"

// The game's continuation of the privacy-policy gate: fixes the launch-wide settings, resets the
// per-launch keys, plays the title and opens the intro scene.
class Splash : public SplashCallback {
 public:
  engine::Ref<engine::GameObject> Title;
  engine::Ref<engine::GameObject> FillBar;
  engine::Ref<engine::Animator> FillBar_Animator;

  void OnPolicyAccepted() override;
  void StartSplash();
  static void reset_launch_keys();
};
