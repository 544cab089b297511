/*
 * Drags a handle by the pointer. The press grows it and stores its offset to the pointer, each
 * move places it at pointer plus offset, and the release shrinks it and returns it to the position
 * stored in start. Subclasses add their steps through the hooks called between the shared ones,
 * and each handler raises its tool event last.
 */
#include "minigames_gen1/DragHandle.h"

#include "minigames/scene_lookup.h"
#include "platform/anim/tween.h"
#include "platform/core/camera.h"
#include "platform/core/facades.h"
#include "platform/core/ref.h"
#include "platform/device/input.h"
#include "shell/visibility.h"

using namespace engine;

void DragHandle::start() {
  register_instance();
  value1 = 0.1f;
  pos = transform().position();
  Start_Scale = transform().local_scale();
  started();
}

Vec3 DragHandle::pointer_world(Vec2 shift) const {
  const Vec2 pixel = Input::mouse_position() + shift;
  const Camera& camera = scene_lookup::required(Camera::main(), "camera for the drag handle");
  return camera.screen_to_world_point({pixel.x, pixel.y, screenPoint.z});
}

void DragHandle::show_parent_image(bool shown) {
  if (!style_.hides_parent_image) return;
  if (GameObject* parent = game_object().parent()) set_picture_shown(*parent, shown);
}

void DragHandle::on_mouse_down() {
  pick_sounds();
  Application::vibrate(kPickVibrationMs);
  pick_extras();
  show_parent_image(false);
  const float b = style_.base_scale;
  const float held = b + style_.growth;
  transform().set_local_scale({b, b, 1});
  tween::scale(transform(), Vec3{held, held, 0}, kScaleSeconds);
  // The shift is in this offset but not in the drag's pointer, so the handle moves against it: a
  // shift of (0, -100) pixels holds the handle 100 pixels higher.
  offset = transform().position() - pointer_world(style_.pointer_shift);
  ActionDownEvent.raise();
}

void DragHandle::on_mouse_drag() {
  const Vec3 p = pointer_world() + offset;
  transform().set_position({p.x, p.y, 0});
  dragged();
  ActionMoveEvent.raise();
}

void DragHandle::on_mouse_up() {
  release_extras_before_scale();
  show_parent_image(true);
  const Vec3 now = transform().local_scale();
  const float b = style_.base_scale;
  Ref<DragHandle> self = this;
  // The target is taken from the current scale, so an early release can undershoot: base 1, growth
  // 0.2, let go at 1.1 shrinks to 0.9. The completion step therefore sets the exact base.
  tween::scale(transform(), Vec3{now.x - style_.growth, now.y - style_.growth, 0}, kScaleSeconds).on_complete([self, b] {
    if (self) self->transform().set_local_scale({b, b, 1});
  });
  Cursor::set_visible(true);
  transform().set_position(pos);
  release_extras_after_position();
  ActionUpEvent.raise();
}
