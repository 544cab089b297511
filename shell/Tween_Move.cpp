/*
 * Starts up to two separate tweens, one per enabled axis, each with its own duration and ease but
 * with the same delay and loop count. With different durations, looping axes drift out of step
 * with each other.
 */
#include "shell/Tween_Move.h"

#include "platform/anim/tween.h"
#include "platform/core/transform.h"

using namespace engine;

void Tween_Move::start() {
  Transform& t = transform();
  if (isPosition_Enable_X) {
    auto move = IsLocal ? tween::local_move_x(t, Ending_Animation_Position.x, Time_Position_X)
                        : tween::move_x(t, Ending_Animation_Position.x, Time_Position_X);
    move.set_ease(EaseType_Position_X).set_loops(Loops).set_delay(DelayTime);
  }
  if (isPosition_Enable_Y) {
    auto move = IsLocal ? tween::local_move_y(t, Ending_Animation_Position.y, Time_Position_Y)
                        : tween::move_y(t, Ending_Animation_Position.y, Time_Position_Y);
    move.set_ease(EaseType_Position_Y).set_loops(Loops).set_delay(DelayTime);
  }
}
