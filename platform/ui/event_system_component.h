#pragma once
#include "platform/core/component.h"

namespace engine {

// The UI event system as scene data places it on an object. Pointers are turned into events by the
// engine's EventSystem whether or not a scene holds one of these; what scripts read is which one is
// current: the first enabled one on an active object of the open scenes, as the phone engine keeps
// the first of its enabled event systems as the current one.
class EventSystemComponent : public Component {
 public:
  // The current one of the current engine; null when no enabled one is on an active object.
  [[nodiscard]] static EventSystemComponent* current();
  // The same, leaving one out: whether some other object's event system handles the scene.
  [[nodiscard]] static EventSystemComponent* current_except(const EventSystemComponent* excluded);
};

// The input module beside an event system, which feeds it touch and mouse input. It holds no state
// here: the engine's input system reads the device.
class StandaloneInputModule : public Component {};

}  // namespace engine
