/*
 * Simulates and draws a rope hung from the pointer: start builds the points there, each physics
 * step pins the first one to the pointer's current place, and each frame draws the result.
 */
#include "minigames/ropes/Rope.h"

#include <stdexcept>

#include "platform/core/camera.h"
#include "platform/device/input.h"

using namespace engine;

namespace {
constexpr verlet::RopeMotion kMotion{1.5f, 1};
}

Rope::Rope() : RopeBase(kMotion, 0.1f, 0) {}

void Rope::start() { build_points(pointer_in_world()); }

void Rope::update() {
  apply_line_width();
  draw();
}

verlet::Pins Rope::pins() const { return {pointer_in_world(), std::nullopt}; }

Vec2 Rope::pointer_in_world() {
  Camera* camera = Camera::main();
  if (!camera) throw std::runtime_error("A rope on the pointer needs a camera in the scene");
  const Vec2 pixel = Input::mouse_position();
  return camera->screen_to_world_point({pixel.x, pixel.y, 0}).xy();
}
