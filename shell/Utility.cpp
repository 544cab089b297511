/*
 * Reads the current touches and turns a pixel into a world point through the main camera, then
 * asks the physics world what lies there. The last results stay in static fields, which outlive a
 * scene until reset_run_state clears them.
 */
#include "shell/Utility.h"

#include <optional>

#include "platform/core/camera.h"
#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/device/input.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"

using namespace engine;

namespace {

// The world point under a screen pixel; none when the scene has no camera.
std::optional<Vec2> world_point(Vec2 pixel) {
  const Camera* camera = Camera::main();
  if (!camera) return std::nullopt;
  return camera->screen_to_world_point(Vec3(pixel)).xy();
}

// A tap made while another finger rests on the screen does not count, as the touch count is then
// 2.
bool one_touch_just_down() { return Input::touch_count() == 1 && Input::get_touch(0).phase == TouchPhase::Began; }

bool clicked(const Collider2D& collider, std::uint32_t layer_mask) {
  // Cleared first, so that each early way out, including a missing camera, leaves the stored
  // result false.
  Utility::status = false;
  if (!one_touch_just_down()) return false;
  if (const auto point = world_point(Input::get_touch(0).position))
    Utility::status = current_system<PhysicsWorld>().overlap_point(*point, layer_mask) == &collider;
  return Utility::status;
}

}  // namespace

bool Utility::isTouched() { return Input::touch_count() == 1; }

// The index must belong to a current touch; isTouched vouches only for index 0.
TouchPhase Utility::getTouched_Phase2D(int touchedIndex) {
  touchPhase = Input::get_touch(touchedIndex).phase;
  return touchPhase;
}

bool Utility::isClicked_2D(const Collider2D& collider) { return clicked(collider, kAllLayers); }

bool Utility::isClicked_2Dlayer(const Collider2D& collider, std::uint32_t layerMask) {
  return clicked(collider, layerMask);
}

// With no touch, several touches or no camera, the answer is the last kept point, which is zero
// before the first touch.
Vec2 Utility::getPositionVector2() {
  if (Input::touch_count() == 1)
    if (const auto point = world_point(Input::get_touch(0).position)) vector2D_getPositonVector2 = *point;
  return vector2D_getPositonVector2;
}

Collider2D* Utility::getCollider2DFromOverlapArea(const Collider2D& collider, std::uint32_t layerMask) {
  // The box is centred on the object's position, not on the centre of the bounds: position (5, 2)
  // with extents (1, 0.5) spans (4, 1.5) to (6, 2.5).
  const Vec2 at = collider.transform().position().xy();
  const Vec2 extents = collider.bounds().extents;
  return current_system<PhysicsWorld>().overlap_area({at.x - extents.x, at.y - extents.y},
                                                              {at.x + extents.x, at.y + extents.y}, layerMask);
}

void Utility::reset_run_state() {
  status = false;
  touchPhase = TouchPhase::Began;
  vector2D_getPositonVector2 = {};
}
