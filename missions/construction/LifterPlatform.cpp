/*
 * Raises and lowers the platform through one shared move, which plays the sound and starts five
 * tweens of equal length: a rotation for each arm and a vertical move for the grill.
 */
#include "missions/construction/LifterPlatform.h"

#include "platform/anim/tween.h"

using namespace engine;

namespace {

constexpr double kLiftSeconds = 2;
constexpr float kRaisedArms[4] = {-6, 12, 6, -12};
constexpr float kLoweredArms[4] = {0, 0, 0, 0};
constexpr float kRaisedGrillY = 280;
constexpr float kLoweredGrillY = 200;

}  // namespace

void LifterPlatform::raise_lifter(std::function<void()> up) { move_lifter(kRaisedArms, kRaisedGrillY, std::move(up)); }

void LifterPlatform::lower_lifter(std::function<void()> down) {
  move_lifter(kLoweredArms, kLoweredGrillY, std::move(down));
}

void LifterPlatform::move_lifter(const float (&arm_angles)[4], float grill_y, std::function<void()> done) {
  Lifter_Sound->play();
  const Ref<GameObject>* arms[4] = {&Wood_Stick_01, &Wood_Stick_02, &Wood_Stick_03, &Wood_Stick_04};
  for (int i = 0; i < 4; ++i) tween::local_rotate((*arms[i])->transform(), {0, 0, arm_angles[i]}, kLiftSeconds);
  TweenHandle grill = tween::local_move_y(Grill->transform(), grill_y, kLiftSeconds);
  // The arms turn for the same 2 s, so the end of the grill's tween stands for the end of the
  // whole move.
  if (done) grill.on_complete(std::move(done));
}
