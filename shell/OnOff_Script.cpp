/*
 * Cycles through a list of pictures by a delayed call that renews itself on every step; canceling
 * that call pauses the cycle and invoking it again resumes it.
 */
#include "shell/OnOff_Script.h"

#include "shell/visibility.h"

OnOff_Script::OnOff_Script() { EXPOSE_METHODS(&OnOff_Script::Start_Animate); }

void OnOff_Script::start() {
  if (!instance) instance = this;
  Start_Animate();
}

void OnOff_Script::Start_Animate() {
  if (!Is_OnOff || OnOff_Array.empty()) return;
  ++counter;
  for (auto& entry : OnOff_Array) set_picture_shown(*entry, false);
  set_picture_shown(*OnOff_Array[static_cast<std::size_t>(counter)], true);
  // With three entries the counter runs 0, 1, 2; at 2 it returns to -1, so the next step shows
  // entry 0.
  if (counter >= static_cast<int>(OnOff_Array.size()) - 1) counter = -1;
  invoke("Start_Animate", OnOff_DelayTime);
}

void OnOff_Script::Resume_Invoke_StartAnimate() { invoke("Start_Animate", OnOff_DelayTime); }

void OnOff_Script::Cancel_Invoke_StartAnimate() { cancel_invoke("Start_Animate"); }
