/*
 * Works out a UI element's rectangle from its anchors, pivot, size delta and parent rectangle, and
 * converts points between element space and screen pixels through the root canvas. No rectangle is
 * stored: each query climbs the parents until it meets a root canvas, which supplies its own size,
 * or an object without a rect transform, which counts as an empty rectangle. Setting layout raises
 * a process-wide counter, whereas moving an element writes to its transform and leaves that
 * counter alone.
 */
#include "platform/ui/widgets/rect_transform.h"

#include <algorithm>
#include <array>
#include <atomic>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_target_registry.h"
#include "platform/ui/widgets/canvas.h"

namespace engine {
namespace {
Vec2 mul(Vec2 a, Vec2 b) { return {a.x * b.x, a.y * b.y}; }
// Atomic because the whole process shares it. Relaxed order keeps the count exact but does not
// publish other data to a thread that reads it.
std::atomic<unsigned long> layout_changes{0};
}  // namespace

unsigned long RectTransform::layout_revision() { return layout_changes.load(std::memory_order_relaxed); }
void RectTransform::note_layout_change() { layout_changes.fetch_add(1, std::memory_order_relaxed); }

RectTransform& RectTransform::of(GameObject& object) {
  if (auto* existing = object.get_component<RectTransform>()) return *existing;
  return object.add_component<RectTransform>();
}

void RectTransform::on_attached() { engine().system<UiTargetRegistry>().add_part(game_object(), *this); }

RectTransform::~RectTransform() {
  if (auto* registry = engine().find_system<UiTargetRegistry>()) registry->remove_part(game_object(), *this);
}

Canvas* RectTransform::own_root_canvas() const {
  Canvas* own = get_component<Canvas>();
  return own && own->is_root() ? own : nullptr;
}

const RectTransform* RectTransform::parent_rect_transform() const {
  const GameObject* parent = game_object().parent();
  return parent ? parent->get_component<RectTransform>() : nullptr;
}

Rect RectTransform::parent_rect() const {
  const RectTransform* parent = parent_rect_transform();
  return parent ? parent->rect() : Rect{};
}

Vec2 RectTransform::anchor_reference() const {
  const Rect p = parent_rect();
  const Vec2 anchor = anchor_min_ + mul(anchor_max_ - anchor_min_, pivot_);
  // The pivot picks a point between the anchors. With anchors (0, 0) and (1, 1), pivot (0, 0.5)
  // and a 200 by 100 parent whose min is (-100, -50), the reference is (-100, 0).
  return p.min() + mul(anchor, p.size());
}

Vec2 RectTransform::anchored_position() const {
  const Vec2 local = transform().local_position().xy();
  return own_root_canvas() ? local : local - anchor_reference();
}

void RectTransform::set_anchored_position(Vec2 position) {
  const Vec3 local = transform().local_position();
  const Vec2 xy = own_root_canvas() ? position : position + anchor_reference();
  transform().set_local_position({xy.x, xy.y, local.z});
}

Rect RectTransform::rect() const {
  if (const Canvas* root = own_root_canvas()) {
    const Vec2 size = root->size();
    return {-size.x / 2, -size.y / 2, size.x, size.y};
  }
  // Anchors that are apart stretch with the parent: spanning 0 to 1 of a width of 200 with a delta
  // of -20 gives 180. Equal anchors leave the size delta as the size.
  const Vec2 size = mul(anchor_max_ - anchor_min_, parent_rect().size()) + size_delta_;
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::set_size(Vec2 size) {
  // Inverts the sum in rect(). On a root canvas rect() takes the canvas size instead, so the delta
  // set here does not show.
  size_delta_ = size - mul(anchor_max_ - anchor_min_, parent_rect().size());
  note_layout_change();
}

Canvas* RectTransform::canvas() const {
  Canvas* nearest = Canvas::nearest(game_object());
  return nearest ? nearest->root_canvas() : nullptr;
}

std::optional<Vec2> RectTransform::local_to_screen(Vec2 local) const {
  const Canvas* c = canvas();
  if (!c) return std::nullopt;
  return c->world_to_screen(transform().transform_point(local));
}

std::optional<Vec2> RectTransform::screen_to_local(Vec2 pixel) const {
  const Canvas* c = canvas();
  if (!c) return std::nullopt;
  if (!c->camera() && c->scale_factor() == 0) return std::nullopt;
  return transform().inverse_transform_point(c->screen_to_world(pixel)).xy();
}

Rect RectTransform::screen_rect() const {
  const Rect r = rect();
  const std::array corners = {r.min(), Vec2{r.x + r.width, r.y}, r.max(), Vec2{r.x, r.y + r.height}};
  // All four corners are needed because rotation can make any of them the extreme one. The first
  // corner sets both bounds.
  std::optional<Vec2> lo, hi;
  for (Vec2 corner : corners) {
    const auto p = local_to_screen(corner);
    if (!p) return {};
    lo = lo ? Vec2{std::min(lo->x, p->x), std::min(lo->y, p->y)} : *p;
    hi = hi ? Vec2{std::max(hi->x, p->x), std::max(hi->y, p->y)} : *p;
  }
  return {lo->x, lo->y, hi->x - lo->x, hi->y - lo->y};
}

bool RectTransform::contains_screen_point(Vec2 pixel) const {
  const auto local = screen_to_local(pixel);
  return local && rect().contains(*local);
}

}  // namespace engine
