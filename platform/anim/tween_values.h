#pragma once
#include "platform/anim/tween_state.h"

namespace engine {

class Random;

// Takes the tween's start value and works out its path (called once, when its delay is over).
void take_start_values(TweenState& tween, Random& random);

// Writes the tween's value at a point of one loop: loop index from 0, progress 0..1 within it.
void apply_tween_at(TweenState& tween, int loop, float progress);

}  // namespace engine
