#pragma once
// Small steps that the missions of both categories take with their objects.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/errors.h"
#include "platform/core/game_object.h"
#include "platform/media/particle_system.h"

namespace mission_steps {

// The object's component of that type; a missing one fails the step with the engine's error, as a
// missing object does.
template <class T>
T& component_of(engine::GameObject& object) {
  if (T* component = object.get_component<T>()) return *component;
  throw engine::MissingObjectError("A component the scene needs is missing on the " + object.name() + " object.");
}

// The mission's analytics: the custom event [mode, active scene, status] and the progression event
// "<active scene>_GamePlay". Status "Start", "Complete" or "Back" (sent as Fail).
void report(std::string_view mode, std::string_view status);

// Shows the animated art while the machine drives or works, the static art while it waits.
void show_working_art(engine::GameObject& static_art, engine::GameObject& animated_art, bool working);

// One step of a chain of scale tweens, from the object's size when the step starts: to the object's own
// size (a pause that changes nothing visible), to an absolute x and y size, or by an offset to x and y.
// The z of the size becomes 1 in every step.
struct ScaleStep {
  enum class Kind { Own, To, By };
  Kind kind = Kind::Own;
  float amount = 0;
  double seconds = 0;
  double delay = 0;
};
// Runs the steps one after the other, then `done` (if any).
void scale_steps(engine::GameObject& object, std::vector<ScaleStep> steps, std::function<void()> done = {});
// The frame's four pause steps: 0.08 s after `first_delay`, then 0.1, 0.12 and 0.15 s, each to the
// object's own size.
void pause_steps(engine::GameObject& object, double first_delay, std::function<void()> done = {});

// Shows a particle system's object and plays it.
void play_burst(engine::ParticleSystem& burst);

// The endless spin of a wheel: a full turn of `degrees` about z (+360 or -360) every 1.5 s, linear,
// each turn from the start again.
void spin_wheel(engine::GameObject& wheel, float degrees);
// Stops a wheel's spin where it stands.
void stop_wheel(engine::GameObject& wheel);

// Moves the object's local x to `x` in `seconds` after `delay`, linear, then runs `done` (if any).
void move_x(engine::GameObject& object, float x, double seconds, double delay = 0, std::function<void()> done = {});

}  // namespace mission_steps
