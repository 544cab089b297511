/*
 * Converts between screen pixels and world points around the camera's position, both directions
 * sharing one scale taken from the screen height. Enabling adds a camera to the engine's
 * CameraList and disabling removes it, and main picks from that list.
 */
#include "platform/core/camera.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

float Camera::world_units_per_pixel() const {
  const int height = engine().device().screen_height();
  // With size 5 and a height of 1000 pixels this gives 2 * 5 / 1000 = 0.01 units per pixel.
  return height > 0 ? 2 * orthographic_size_ / static_cast<float>(height) : 0;
}

Vec3 Camera::screen_to_world_point(Vec3 pixel) const {
  const Device& d = engine().device();
  const float scale = world_units_per_pixel();
  const Vec3 eye = transform().position();
  return {eye.x + (pixel.x - static_cast<float>(d.screen_width()) / 2) * scale,
          eye.y + (pixel.y - static_cast<float>(d.screen_height()) / 2) * scale, eye.z + pixel.z};
}

Vec3 Camera::world_to_screen_point(Vec3 world) const {
  const Device& d = engine().device();
  const float scale = world_units_per_pixel();
  const Vec3 eye = transform().position();
  // A zero scale cannot be divided by, so x and y become 0 while the depth stays correct.
  if (scale == 0) return {0, 0, world.z - eye.z};
  return {(world.x - eye.x) / scale + static_cast<float>(d.screen_width()) / 2,
          (world.y - eye.y) / scale + static_cast<float>(d.screen_height()) / 2, world.z - eye.z};
}

void Camera::on_enable() { engine().system<CameraList>().add(*this); }

void Camera::on_disable() {
  // Looks the list up without making it, because the engine may already have destroyed it.
  if (auto* list = engine().find_system<CameraList>()) list->remove(*this);
}

Camera* Camera::main(const Engine& engine) {
  const CameraList* list = engine.find_system<CameraList>();
  if (!list) return nullptr;
  for (Camera* c : list->cameras())
    if (c->game_object().compare_tag("MainCamera")) return c;
  return list->cameras().empty() ? nullptr : list->cameras().front();
}

Camera* Camera::main() { return main(Engine::current()); }

}  // namespace engine
