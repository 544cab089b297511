/*
 * Reacts to the object named "chr" alone; other colliders pass without effect.
 */
#include "shell/collisionScript.h"

#include "platform/core/facades.h"
#include "platform/physics/collider_2d.h"
#include "shell/cutSceneScript.h"

using namespace engine;

void collisionScript::on_trigger_enter_2d(Collider2D& other) {
  GameObject& character = other.game_object();
  if (character.name() != "chr") return;
  game_object().set_active(false);
  set_character_idle(character, true);
  // Started on the intro rather than here, because this object has just been deactivated.
  if (auto* intro = Objects::find_object_of_type<cutSceneScript>()) intro->start_routine(intro->startDialogs());
  else Debug::log_error("The arrival boundary finds no intro controller in the scene");
}
