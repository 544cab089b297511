#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/text.h"
#include "shell/scene_fields.h"

// On the race menu: writes the first-run defaults and the start bonuses, swaps the race music for the
// menu music, and offers small button handlers. Its developer keys ("h" clears the store, "v" adds
// coins) act only in the editor, never on a child's device.
class MenuTools : public engine::Behaviour, public SceneFields {
 public:
  static constexpr const char* kMenuMusicName = "MenuMusic(Clone)";

  int startScore = 0;  // coins of one start bonus
  engine::Ref<engine::Text> CoinsTXT;
  int ResolutionX = 1280, ResolutionY = 720;  // not read
  std::string manuMusic;                      // template of the menu music, named "MenuMusic"

  MenuTools();
  void start() override;
  void update() override;

  void OpenGooglePlay(std::string packageName);
  void RateAPP(std::string packageName);
  void SetTrue(engine::GameObject* object);
  void SetFalse(engine::GameObject* object);
  void ToggleObject(engine::GameObject* object);
  void LoadLevel(std::string scene);
  void LoadLevelAsync(std::string scene);
  void OpenURL(std::string address);
  void Exit();

 private:
  void first_run();
  void show_coins();
};
