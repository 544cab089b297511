#pragma once
#include "platform/core/behaviour.h"
#include "platform/core/ref.h"
#include "platform/ui/event_system_component.h"

// Beside the UI event system of a framework object (a panel made from a stored template): each time the
// object is enabled, its own event system and input module are switched on only when no other object's
// event system is current, so the scene's input is never handled twice.
class EventSystemEnabler : public engine::Behaviour {
 public:
  engine::Ref<engine::EventSystemComponent> m_EventSystem;
  engine::Ref<engine::StandaloneInputModule> m_InputModule;

  void on_enable() override;
};
