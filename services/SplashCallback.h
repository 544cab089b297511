#pragma once
#include "platform/core/behaviour.h"

// What comes after the privacy-policy gate: the gate calls OnPolicyAccepted once per launch, after
// the policy has been accepted (in this launch or an earlier one).
class SplashCallback : public engine::Behaviour {
 public:
  virtual void OnPolicyAccepted() = 0;

 protected:
  SplashCallback() = default;
};
