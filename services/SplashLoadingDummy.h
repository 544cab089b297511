#pragma once
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/ui/widgets/image.h"
#include "services/SplashCallback.h"

// A plain continuation of the privacy gate: fills a bar over LoadingDuration seconds of game time, then
// opens the scene at SceneToLoadIndex.
class SplashLoadingDummy : public SplashCallback {
 public:
  engine::Ref<engine::Image> LoadingBar;
  float LoadingDuration = 7;
  int SceneToLoadIndex = 0;

  SplashLoadingDummy();
  void OnPolicyAccepted() override;

 private:
  engine::Routine LoadNextLevel();
};
