#pragma once
#include <string>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

// Decides when the ad framework looks at the connection for its no-internet pop-up: never, on a
// one-second poll, or at every change of the active scene. Offline, it creates the pop-up from its
// stored template (while the remote settings allow it); online, it removes it. At most one pop-up.
// A behaviour on the ad manager's persistent object.
class InternetPanelManager : public engine::Behaviour {
 public:
  enum class PopupStatus { NeverShow = 0, OnUpdateLoop = 1, OnSceneChange = 2 };

  PopupStatus Visibility = PopupStatus::OnSceneChange;
  std::string resourcePath = "Prefabs/InternetPanel";  // the template carries NoInternetPanel on its root
  engine::Ref<engine::GameObject> Panel;               // the live pop-up, or none

  // Once per run, from the ad start-up: adds the poll when Visibility is OnUpdateLoop.
  void Initialize();
  // Online: removes the pop-up. Offline: creates it, unless remotely switched off or already up.
  void Hide(bool internetStatus);

  void on_enable() override;
  void on_disable() override;

 private:
  void OnActiveSceneChanged();

  bool subscribed_ = false;  // the scene-change subscription lives as long as this behaviour
  bool listening_ = false;   // enabled with OnSceneChange: the subscription acts
};
