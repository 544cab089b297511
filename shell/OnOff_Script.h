#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// A flip-book: shows one object of its list after another, one every OnOff_DelayTime seconds.
class OnOff_Script : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::GameObject>> OnOff_Array;
  float OnOff_DelayTime = 0;
  bool Is_OnOff = false;
  int counter = -1;
  static inline engine::Ref<OnOff_Script> instance;

  OnOff_Script();
  void start() override;

  void Start_Animate();
  void Resume_Invoke_StartAnimate();  // goes on with the next entry after OnOff_DelayTime
  void Cancel_Invoke_StartAnimate();  // holds on the entry shown last
};
