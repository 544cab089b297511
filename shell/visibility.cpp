/*
 * Toggles one component per call: on an object that carries both kinds, the image is switched and
 * the sprite renderer keeps its state.
 */
#include "shell/visibility.h"

#include "platform/core/game_object.h"
#include "platform/media/sprite_renderer.h"
#include "platform/ui/widgets/image.h"

void set_picture_shown(engine::GameObject& object, bool shown) {
  if (auto* image = object.get_component<engine::Image>()) image->set_enabled(shown);
  else if (auto* sprite = object.get_component<engine::SpriteRenderer>()) sprite->set_enabled(shown);
}
