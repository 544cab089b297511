#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/button.h"

// A settings button for any scene: shown only where the consent SDK says privacy options are
// required; reopens the privacy-options form and applies the changed consent.
class ConsentPreferences : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> LoadingPanel;
  engine::Ref<engine::Button> SettingsBtn;

  ConsentPreferences();
  void start() override;
  void OpenSettings();

 private:
  void UpdateButtonVisibility();
};
