#pragma once
#include "platform/core/behaviour.h"

// On the privacy-policy panel: hides the banner while the panel is shown.
class PrivacyPolicy_Zorvane : public engine::Behaviour {
 public:
  void on_enable() override;
};
