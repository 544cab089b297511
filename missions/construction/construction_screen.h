#pragma once
// The screen fit of the construction scenes that fit the screen.
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace construction_screen {

// Screen width over height, formed in single precision.
[[nodiscard]] float aspect();

// Below 1.4 the scene root shrinks to 7/10 and moves 60 units down; from 1.4 to 1.8 only the z of its
// scale and position become 1; wider screens (and a ratio that is not a number) keep it. 7:5
// (1.39999998 in single precision) shrinks and 9:5 (1.79999995) keeps its size. A failure is logged
// and the scene start goes on.
void fit(float aspect, const engine::Ref<engine::GameObject>& Scene_Holder);

}  // namespace construction_screen
