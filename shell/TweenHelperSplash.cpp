/*
 * Each helper starts one tween on its own object when it starts: it takes the shared timing table,
 * adds its target values and hands the table to the "to" or the "from" call that toTransform
 * selects.
 */
#include "shell/TweenHelperSplash.h"

#include "platform/core/game_object.h"

using namespace engine;

// Builds a new table on each call, so the keys a helper adds stay its own.
TweenArgs TweenHelperTiming::timing_args() const {
  return TweenArgs{{"time", time}, {"delay", delay}, {"easetype", EaseType}, {"looptype", loopType}};
}

void TweenMoveHelperSplash::start() {
  if (playOnce) return;
  TweenArgs args = timing_args();
  // The target is in local space, and z is not passed.
  args.set("x", EndPoint.x).set("y", EndPoint.y).set("islocal", true);
  if (toTransform == MoveFrom) table_tween::move_from(game_object(), args);
  else table_tween::move_to(game_object(), args);
}

void TweenRotateHelperSplash::start() {
  TweenArgs args = timing_args();
  args.set("x", EndingRotation.x).set("y", EndingRotation.y).set("z", EndingRotation.z);
  if (toTransform == RotateFrom) table_tween::rotate_from(game_object(), args);
  else table_tween::rotate_to(game_object(), args);
}

void TweenScaleHelperSplash::start() {
  TweenArgs args = timing_args();
  args.set("x", EndPoint.x).set("y", EndPoint.y);
  if (toTransform == ScaleFrom) table_tween::scale_from(game_object(), args);
  else table_tween::scale_to(game_object(), args);
}
