#pragma once
// Small steps that the missions of both categories take with their objects.
#include <functional>
#include <string>

#include "platform/core/errors.h"
#include "platform/core/game_object.h"

namespace mission_steps {

// The object's component of that type; a missing one fails the step with the engine's error, as a
// missing object does.
template <class T>
T& component_of(engine::GameObject& object) {
  if (T* component = object.get_component<T>()) return *component;
  throw engine::MissingObjectError("A component the scene needs is missing on the " + object.name() + " object.");
}

// Shows the animated art while the machine drives or works, the static art while it waits.
void show_working_art(engine::GameObject& static_art, engine::GameObject& animated_art, bool working);

// Moves the object's local x to `x` in `seconds` after `delay`, linear, then runs `done` (if any).
void move_x(engine::GameObject& object, float x, double seconds, double delay = 0, std::function<void()> done = {});

}  // namespace mission_steps
