/*
 * Converts between world points, canvas units and screen pixels, and finds which canvas decides
 * the sort order. Both mapping directions ask camera() first and otherwise use the canvas
 * transform with the screen centre as origin. Setters that feed the mapping store their value and
 * then report a layout change, while the two sorting setters mark the structure changed, so
 * results cached elsewhere are worked out again.
 */
#include "platform/ui/widgets/canvas.h"

#include <cmath>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_target_registry.h"
#include "platform/ui/widgets/rect_transform.h"

namespace engine {

Vec2 Canvas::screen_size() const {
  const Device& device = engine().device();
  return {static_cast<float>(device.screen_width()), static_cast<float>(device.screen_height())};
}

float Canvas::scale_factor() const {
  if (scale_mode_ == ScaleMode::ConstantPixelSize) return constant_scale_;
  const Vec2 screen = screen_size();
  // A zero or negative size would give the logarithms below an infinite or undefined result, so
  // the factor falls back to 1.
  if (screen.x <= 0 || screen.y <= 0 || reference_resolution_.x <= 0 || reference_resolution_.y <= 0) return 1;
  // The memo is compared with every input of the formula, so a resized screen or a changed setting
  // misses it without explicit clearing.
  if (scale_memo_.screen == screen && scale_memo_.reference == reference_resolution_ && scale_memo_.match == match_)
    return scale_memo_.factor;
  const float log_width = std::log2(screen.x / reference_resolution_.x);
  const float log_height = std::log2(screen.y / reference_resolution_.y);
  // Twice the reference width and half its height give logs of 1 and -1; a match of 0.5 blends
  // them to 0, a factor of 1, where averaging the ratios would give 1.25.
  scale_memo_ = {screen, reference_resolution_, match_, std::exp2(log_width + (log_height - log_width) * match_)};
  return scale_memo_.factor;
}

Vec2 Canvas::size() const {
  const float scale = scale_factor();
  const Vec2 screen = screen_size();
  // The constant scale is not range-checked, so a factor of zero or less leaves the size in
  // pixels.
  return scale > 0 ? Vec2{screen.x / scale, screen.y / scale} : screen;
}

Camera* Canvas::camera() const {
  if (render_mode_ == RenderMode::ScreenSpaceOverlay) return nullptr;
  if (Camera* set = world_camera_.get_if_alive()) return set;
  return Camera::main(engine());
}

// The screen mapping's settings; screen rectangles cached against the layout revision follow them.
void Canvas::set_world_camera(Camera* camera) {
  world_camera_ = camera;
  RectTransform::note_layout_change();
}

void Canvas::set_render_mode(RenderMode mode) {
  render_mode_ = mode;
  RectTransform::note_layout_change();
}

void Canvas::set_scale_mode(ScaleMode mode) {
  scale_mode_ = mode;
  RectTransform::note_layout_change();
}

void Canvas::set_reference_resolution(Vec2 resolution) {
  reference_resolution_ = resolution;
  RectTransform::note_layout_change();
}

void Canvas::set_match_width_or_height(float match) {
  match_ = match;
  RectTransform::note_layout_change();
}

void Canvas::set_constant_scale_factor(float factor) {
  constant_scale_ = factor;
  RectTransform::note_layout_change();
}

void Canvas::set_plane_distance(float distance) {
  plane_distance_ = distance;
  RectTransform::note_layout_change();
}

Vec2 Canvas::world_to_screen(Vec3 world) const {
  if (const Camera* eye = camera()) return eye->world_to_screen_point(world).xy();
  // Canvas units count from the centre; adding half the screen after scaling moves the origin to
  // the bottom-left corner.
  return transform().inverse_transform_point(world).xy() * scale_factor() + screen_size() * 0.5f;
}

Vec3 Canvas::screen_to_world(Vec2 pixel) const {
  if (const Camera* eye = camera()) return eye->screen_to_world_point({pixel.x, pixel.y, plane_distance_});
  const float scale = scale_factor();
  // A zero scale cannot be inverted, so every pixel then maps to the canvas's own origin.
  const Vec2 in_canvas = scale == 0 ? Vec2{} : (pixel - screen_size() * 0.5f) * (1 / scale);
  return transform().transform_point({in_canvas.x, in_canvas.y, 0});
}

// A canvas added above UI elements changes where and whether they can be hit.
void Canvas::on_attached() {
  RectTransform::of(game_object());
  engine().system<UiTargetRegistry>().add_part(game_object(), *this);
}

Canvas::~Canvas() {
  if (auto* registry = engine().find_system<UiTargetRegistry>()) registry->remove_part(game_object(), *this);
}

// Both change the draw order of the elements below, which they cache.
void Canvas::set_sort_order(int order) {
  sort_order_ = order;
  engine().mark_structure_changed();
}

void Canvas::set_override_sorting(bool on) {
  override_sorting_ = on;
  engine().mark_structure_changed();
}

Canvas* Canvas::nearest(const GameObject& object) { return object.get_component_in_parent<Canvas>(); }

bool Canvas::is_root() const {
  const GameObject* parent = game_object().parent();
  return !parent || !nearest(*parent);
}

Canvas* Canvas::root_canvas() {
  Canvas* root = this;
  while (!root->is_root()) root = nearest(*root->game_object().parent());
  return root;
}

int Canvas::effective_sort_order() {
  if (is_root() || override_sorting_) return sort_order_;
  // A canvas that is not a root has one above it, so nearest() is not null here; the climb ends at
  // an overriding canvas or the root.
  return nearest(*game_object().parent())->effective_sort_order();
}

}  // namespace engine
