#pragma once
#include "platform/core/behaviour.h"

// A button behaviour for any scene: opens the privacy policy through the ad manager.
class PrivacyPolicyBtn : public engine::Behaviour {
 public:
  PrivacyPolicyBtn();
  void VisitWebsite();
};
