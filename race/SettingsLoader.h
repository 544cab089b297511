#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/slider.h"
#include "shell/scene_fields.h"

// In every track scene: applies the stored settings when a race starts, reloads the track once on
// every entry ("Loaded" alternates 3 and 7), and keeps one race music object alive across tracks.
class SettingsLoader : public engine::Behaviour, public SceneFields {
 public:
  static constexpr const char* kMusicName = "LevelMusic(Clone)";

  engine::Ref<engine::Slider> distanceSlider;
  engine::Ref<engine::AudioSource> musicVolume;  // not used
  engine::Ref<engine::AudioSource> coinAudio;    // the pickup sound
  std::string musicPrefab;                       // template of the race music, named "LevelMusic"

  SettingsLoader() {
    REQUIRE_FIELDS(distanceSlider, coinAudio);
  }
  void start() override { start_routine(Apply()); }

 private:
  engine::Routine Apply();
};
