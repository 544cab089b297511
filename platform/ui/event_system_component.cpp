/*
 * Finds the current event system by scanning the live components afresh on each call, so no
 * pointer to one is kept between calls.
 */
#include "platform/ui/event_system_component.h"

#include "platform/core/facades.h"

namespace engine {

EventSystemComponent* EventSystemComponent::current() { return current_except(nullptr); }

EventSystemComponent* EventSystemComponent::current_except(const EventSystemComponent* excluded) {
  for (EventSystemComponent* system : Objects::find_objects_of_type<EventSystemComponent>())
    if (system != excluded && system->is_active_and_enabled()) return system;
  return nullptr;
}

}  // namespace engine
