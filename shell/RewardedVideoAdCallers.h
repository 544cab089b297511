#pragma once
// Reward buttons from an earlier design; nothing grants their rewards any more.
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"

// A reward button that removes itself once the stored key named like its object holds 1 (nothing in
// the game stores it), and is otherwise not pressable.
class DestroyRewardedVideoAdCaller : public engine::Behaviour {
 public:
  DestroyRewardedVideoAdCaller();
  void on_enable() override;
  void VideoWatches();
  void WatchRewardedVideo() {}
};

// A reward button that only registers itself.
class RewardedVideoAdCaller : public engine::Behaviour {
 public:
  static inline engine::Ref<RewardedVideoAdCaller> instance;  // nothing reads it

  RewardedVideoAdCaller();
  void start() override { instance = this; }
  void WatchRewardedVideo() {}

 private:
  void VideoWatches();  // never called
};
