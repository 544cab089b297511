#pragma once
#include <functional>

#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/button.h"

// The root of the privacy-policy panel template: an accept button and a read-the-policy button.
class SplashPolicyPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::Button> m_AcceptBtn;
  engine::Ref<engine::Button> m_PolicyBtn;

  // Adds the two actions to the buttons' click handlers; never replaces what is there.
  void SetListeners(std::function<void()> onAccept, std::function<void()> onVisit);
};
