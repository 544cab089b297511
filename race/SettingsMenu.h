#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text.h"
#include "platform/ui/widgets/toggle.h"
#include "shell/scene_fields.h"

// The race's settings screen: engine and music volume, the distance gauge, the pickup sound, a
// resolution label and the engine's quality level, each stored as it changes. Its developer command
// box works only in the editor with activateCheats on.
class SettingsMenu : public engine::Behaviour, public SceneFields {
 public:
  engine::Ref<engine::Slider> engineVolume, musicVolume;
  engine::Ref<engine::Toggle> showDistance, coinAudio;
  engine::Ref<engine::Text> cheatBox;  // what was typed into the command box
  engine::Ref<engine::Text> currentResolution, currentQuality;
  bool activateCheats = false;

  SettingsMenu();
  void start() override;

  void SetEngineVolume();
  void SetMusicVolume();
  void SetShowDistance();
  void SetCoinAudio();
  void SetResolution(int val);
  void SetQualityLevel(int val);
  void EnterCheat();

 private:
  engine::Routine StoreToggle(engine::Ref<engine::Toggle> toggle, std::string_view key);
  void show_resolution(int val);
  void show_quality(int val);
};
