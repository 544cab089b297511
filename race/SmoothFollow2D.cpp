/*
 * Shifts the camera each frame by the distance between the target and the world point now seen at
 * the wanted place in the view. The target is looked up once, a frame after the start, so that
 * StartPoint has placed the car.
 */
#include "race/SmoothFollow2D.h"

#include "platform/core/camera.h"
#include "platform/core/facades.h"

using namespace engine;

void SmoothFollow2D::start() { start_routine(FindTarget()); }

Routine SmoothFollow2D::FindTarget() {
  co_await next_frame();
  target = Objects::find_with_tag(targetTag);
}

// With no smoothing time the camera moves the whole offset at once.
void SmoothFollow2D::update() {
  Camera* camera = get_component<Camera>();
  if (!target || !camera) return;
  const Vec3 aim = target->transform().position();
  const Vec3 on_screen = camera->world_to_screen_point(aim);
  // On a 1280 by 720 screen the default position is pixel 384, 360. The target's own depth is
  // used, so both points lie in the same plane.
  const Vec3 wanted = camera->screen_to_world_point(
      {position.x * static_cast<float>(Screen::width()), position.y * static_cast<float>(Screen::height()), on_screen.z});
  const Vec3 offset = aim - wanted;
  // Depth is left out, so the camera keeps its distance.
  transform().translate({offset.x, offset.y, 0});
}
