#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets/ui_event.h"

// A button target that shows a rewarded ad and, when the network grants the reward, fires the calls
// bound in the scene data, once, on the main thread.
class RewardedAdAdapter : public engine::Behaviour {
 public:
  std::string PlacementName;
  engine::UiEvent<> OnRewardComplete;

  RewardedAdAdapter();
  void CallRewardedAd();
};
