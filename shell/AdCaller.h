#pragma once
#include "platform/core/behaviour.h"

namespace engine {
struct PingReply;
}

enum class Adspref_02 { none = 0, ShowAds = 1 };

// From an earlier design: offers an interstitial when its scene starts, from the second scene start of
// the run that carries one (from the third in the race's car selection), when the older remote settings
// allow it and the device is online.
class AdCaller : public engine::Behaviour {
 public:
  Adspref_02 preference = Adspref_02::none;
  // Shared by every AdCaller of the run.
  static inline bool secondtime = false;
  static inline bool thirdtime = false;

  AdCaller();
  void start() override;

  void CallVideoAd();
  // Shows the interstitial for the active scene when the ad is available; the ping is not read.
  void AdmobAd(bool isAvailable, const engine::PingReply* ping);

  static void reset_run_state() { secondtime = thirdtime = false; }
};
