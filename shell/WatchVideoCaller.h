#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// The tap area of a locked level card (its parent is the card with its Unlock_MainMenu): starts the
// unlock video flow and, when the reward arrives, does the unlock bookkeeping and refreshes the cards.
class WatchVideoCaller : public engine::Behaviour {
 public:
  std::string prefName;  // the parent card's name, taken at the start and at each tap

  // The most recently started caller; the reward action calls VideoWatched on it while it is alive.
  static inline engine::Ref<WatchVideoCaller> instance;
  // Recorded at each tap; nothing reads them.
  static inline engine::Ref<engine::GameObject> callBackObject;
  static inline bool b_videoToAdd = false;

  WatchVideoCaller();
  void start() override;

  void RewardedVideoAdCaller();
  void VideoWatched();
  [[nodiscard]] bool hasVideoWatched() const;
  void TempUnLock();

 private:
  void take_names();
  void set_parent_taps_enabled(bool on);
  static void store_unlock();
  void refresh_cards();
};
