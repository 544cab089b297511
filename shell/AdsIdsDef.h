#pragma once
#include <string>

#include "platform/core/behaviour.h"

// Persistent holder of the editor-set links and of the category flags that tell every scene which
// category the child is playing.
class AdsIdsDef : public engine::Behaviour {
 public:
  // Links set in the scene data, copied into the statics when the holder is created.
  std::string moreGames;
  std::string ratesusAndroid;
  std::string privacypolicy;

  static inline std::string more_games;
  static inline std::string rates_us;
  static inline std::string privacy_policy;
  // False at every launch and never stored; the menu sets them as a pair.
  static inline bool Is_Construction = false;
  static inline bool Is_Destruction = false;

  static void reset_run_state();
  void awake() override;
};
