#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

// The pause panel: Pause stops the scene's sounds (all but "BG Sound") and the game clock; Resume and
// closing the panel start the clock again. Stopped sounds are not restarted.
class TimeScale_OnOff : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::AudioSource>> aSource;  // the active sources when Pause ran

  TimeScale_OnOff();
  void on_disable() override;

  void Pause();
  void Resume();
};
