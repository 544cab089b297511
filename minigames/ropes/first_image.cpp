/*
 * Keeps the Image together with the object it came from, so that passing another object forces a
 * new lookup.
 */
#include "minigames/ropes/first_image.h"

#include "platform/ui/widgets/image.h"

using namespace engine;

Image* FirstImage::of(const Ref<GameObject>& object) {
  GameObject* alive = object.get_if_alive();
  if (!alive) return nullptr;
  if (alive != object_ || !image_) {
    object_ = alive;
    image_ = alive->get_component<Image>();
  }
  return image_.get_if_alive();
}
