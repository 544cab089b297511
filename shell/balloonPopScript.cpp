/*
 * Moves the balloon each frame and, on the first press, hides it, plays the pop and destroys the
 * object a second later.
 */
#include "shell/balloonPopScript.h"

#include <cmath>
#include <numbers>

#include "platform/core/facades.h"
#include "platform/physics/shape_colliders_2d.h"

using namespace engine;

balloonPopScript::balloonPopScript() { EXPOSE_METHODS(&balloonPopScript::DestroyOBJ); }

void balloonPopScript::update() {
  const float step = balloonUpSpeed * static_cast<float>(Time::delta_time());
  // Degrees to radians: at 0 the balloon moves straight up, at 90 it moves by (-step, 0), to the
  // left.
  const float angle = transform().rotation_z() * std::numbers::pi_v<float> / 180.0f;
  transform().translate({-std::sin(angle) * step, std::cos(angle) * step, 0});  // along its own y axis
}

void balloonPopScript::on_pointer_down(const PointerEventData&) {
  auto* collider = get_component<BoxCollider2D>();
  // The disabled collider doubles as the popped mark.
  if (!collider || !collider->enabled()) return;  // popped already
  collider->set_enabled(false);
  balloonPopSound->play();
  balloonPng->set_enabled(false);
  popParticles->game_object().set_parent(nullptr);  // they stay where the balloon was
  popParticles->play();
  invoke("DestroyOBJ", 1);
}

void balloonPopScript::DestroyOBJ() {
  // Back under the balloon, so the particles belong to the object destroyed next.
  popParticles->game_object().set_parent(&game_object());
  Objects::destroy(game_object());
}
