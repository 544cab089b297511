#pragma once
// Small steps that the first-generation scenes take with their objects. A picture is the object's UI
// image on the canvas, or its sprite renderer in the world.
#include <string_view>

#include "platform/anim/tween_handle.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/particle_system.h"

namespace gen1_steps {

// The picture's colour; alpha is clamped to 0..1. An object without a picture fails the step.
[[nodiscard]] engine::Color picture_color(engine::GameObject& object);
void set_picture_color(engine::GameObject& object, engine::Color color);
void set_picture_shown(engine::GameObject& object, bool shown);
// Fades the picture's alpha.
engine::TweenHandle fade_picture(engine::GameObject& object, float alpha, double seconds);
// Switches the object's box collider; an object without one is left as it is.
void set_box_enabled(engine::GameObject& object, bool on);
// Shows a hint and plays its animator state from the start.
void play_hint(engine::GameObject& hint, std::string_view state);
// Makes one of the two particle systems visible, chosen at random with even chances, and plays it.
void play_either(const engine::Ref<engine::ParticleSystem>& a, const engine::Ref<engine::ParticleSystem>& b);
// Scales the object's local x and y by `factor` and sets its local z scale to 1.
void shrink(engine::GameObject& object, float factor);

}  // namespace gen1_steps
