#pragma once
#include "platform/core/behaviour.h"

// An overlay that stands until the child's first touch more than 1 s (real time) after it began to run;
// that touch removes it for the rest of the run and withdraws the request to show the first app-open ad
// as soon as it loads. App-open ads on return to the foreground are not affected.
class AppOpenStandby : public engine::Behaviour {
 public:
  static inline bool flag = true;  // the overlay is still wanted; once cleared, for the whole run
  float timer = 0;                 // real seconds since this object began to run

  void start() override;
  void update() override;

  static void reset_run_state() { flag = true; }
};
