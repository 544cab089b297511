#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/routine.h"

// The scene hub: every scene change of the truck game sets sceneToBeLoad and opens "LoadingScene",
// whose only behaviour this is. It resets the time scale and frame rate, runs the ad break between
// scenes (medium rectangle, interstitial at 0.25 s, banner at 2.75 s) and loads the target
// asynchronously at 3.25 s of scaled time.
class loadingScene : public engine::Behaviour {
 public:
  // The scene to open next; kept after loading, so it names the last target for the rest of the run.
  static inline std::string sceneToBeLoad = "MainMenu";

  void awake() override;
  void on_enable() override;
  void start() override;

  static void reset_run_state() { sceneToBeLoad = "MainMenu"; }

 private:
  engine::Routine HandOver();
  void OfferInterstitial();
};
