#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "shell/scene_fields.h"

// A menu-button set from an earlier design: its own privacy panel, shown until closed once ("privacy"),
// a rate-us panel on the back key, quit, and the three links of AdsIdsDef.
class MainMenuButtons : public engine::Behaviour, public SceneFields {
 public:
  engine::Ref<engine::GameObject> RateUs;
  engine::Ref<engine::GameObject> GDPRPanel;
  bool ispanel = false;  // a panel counts as open: the next back key closes the rate-us panel

  MainMenuButtons();
  void start() override;
  void update() override;

  void ClosePanel();
  void CloseGDPRPanel();
  void ExitApplication();
  void MoreGames();
  void RateUsLink();
  void PrivacyPolicyLink();
};
