#include "services/ads/EventSystemEnabler.h"

using namespace engine;

void EventSystemEnabler::on_enable() {
  // Its own event system does not count: once switched on it is current itself, and the next enable
  // would switch it off again.
  const bool scene_has_one = EventSystemComponent::current_except(m_EventSystem.get_if_alive()) != nullptr;
  m_EventSystem->set_enabled(!scene_has_one);
  m_InputModule->set_enabled(!scene_has_one);
}
