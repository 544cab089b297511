#pragma once
#include "platform/core/behaviour.h"

// On a panel that covers the screen: the medium rectangle replaces the banner while the panel is up.
class ShowHide_Banner_Script : public engine::Behaviour {
 public:
  ShowHide_Banner_Script();
  void on_enable() override;
  void on_disable() override;

  void Show_BigBanner();
  void Hide_BigBanner();
};
