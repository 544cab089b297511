#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/text.h"
#include "shell/scene_fields.h"

// The pause panel of a track and the retry and exit buttons of its end panels. Retry and exit leave
// through the scene hub, with the time scale back at 1.
class Pause : public engine::Behaviour, public SceneFields {
 public:
  engine::Ref<engine::GameObject> PauseMen;
  std::string menuLevelName = "MainMenu";
  engine::Ref<engine::Text> loadingText;

  Pause();
  void Pausing();
  void Resume();
  void Retry();
  void Exit();
};
