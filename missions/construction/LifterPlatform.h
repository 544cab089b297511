#pragma once
#include <functional>

#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

// The lifting platform of the lifter truck that scenes 10 to 13 bring: four arms that turn and the grill
// that rises on them. A lifter scene's controller derives from it beside its base and sets the fields in
// its scene data.
class LifterPlatform {
 public:
  engine::Ref<engine::GameObject> Wood_Stick_01, Wood_Stick_02, Wood_Stick_03, Wood_Stick_04;  // the arms
  engine::Ref<engine::GameObject> Grill;  // the platform
  engine::Ref<engine::AudioSource> Lifter_Sound;

  // The arms turn to -6, 12, 6 and -12 degrees and the grill rises to local y 280, both over 2 s;
  // `up` runs when the grill is up.
  void raise_lifter(std::function<void()> up = {});
  // The arms turn back to 0 and the grill comes down to local y 200, over 2 s; `down` runs when it is down.
  void lower_lifter(std::function<void()> down = {});

 protected:
  LifterPlatform() = default;
  ~LifterPlatform() = default;

 private:
  void move_lifter(const float (&arm_angles)[4], float grill_y, std::function<void()> done);
};
