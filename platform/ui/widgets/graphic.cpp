#include "platform/ui/widgets/graphic.h"

#include <cmath>
#include <algorithm>
#include <functional>
#include <limits>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_target_registry.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/rect_transform.h"

namespace engine {
namespace {

long subtree_size(const GameObject& object) {
  long count = 1;
  for (const GameObject* child : object.children()) count += subtree_size(*child);
  return count;
}

// Position of the object in a depth-first walk of the subtree under root (root is 0).
long preorder_index(const GameObject& object, const GameObject& root) {
  long index = 0;
  for (const GameObject* o = &object; o != &root && o->parent(); o = o->parent()) {
    index += 1;
    for (const GameObject* sibling : o->parent()->children()) {
      if (sibling == o) break;
      index += subtree_size(*sibling);
    }
  }
  return index;
}

}  // namespace

RectTransform* Graphic::rect_transform() const {
  const UiTargetRegistry::Parts* parts = registry_->parts_of(game_object());
  if (!parts) return nullptr;
  const auto rect = std::find_if(parts->rects.begin(), parts->rects.end(), [](const RectTransform* r) { return r->alive(); });
  return rect == parts->rects.end() ? nullptr : *rect;
}

void Graphic::on_attached() {
  RectTransform::of(game_object());
  registry_ = &engine().system<UiTargetRegistry>();
  registry_->add(*this, *this);
}

Graphic::~Graphic() {
  if (auto* registry = engine().find_system<UiTargetRegistry>()) registry->remove(*this);
}

float Graphic::effective_alpha() const { return color_.a * CanvasGroup::alpha_for(game_object()); }

const Graphic::RaycastLayout& Graphic::raycast_layout() const {
  const unsigned long revision = engine().structure_revision();
  if (layout_.known && layout_.revision != revision && layout_.epoch != 0 &&
      registry_->layout_epoch_at(revision) == layout_.epoch)
    layout_.revision = revision;
  if (layout_.known && layout_.revision == revision) return layout_;
  layout_.known = true;
  layout_.revision = revision;
  layout_.epoch = registry_->layout_epoch_at(revision);
  // One walk up to the scene root finds what Canvas::nearest, Canvas::root_canvas,
  // Canvas::effective_sort_order and CanvasGroup::blocks_raycasts_for would each find on their own.
  Canvas* nearest = nullptr;
  Canvas* root = nullptr;
  Canvas* sorting = nullptr;  // the first canvas from the nearest up that sorts on its own
  bool blocks = true, groups_above_count = true;
  for (const GameObject* o = &game_object(); o; o = o->parent()) {
    const UiTargetRegistry::Parts* parts = registry_->parts_of(*o);
    if (!parts) continue;
    if (blocks && groups_above_count) {
      for (const CanvasGroup* group : parts->groups) {
        if (!group->alive() || !group->enabled()) continue;  // a group on its way out counts for nothing
        if (!group->blocks_raycasts()) blocks = false;
        if (group->ignore_parent_groups()) groups_above_count = false;
      }
    }
    const auto canvas = std::find_if(parts->canvases.begin(), parts->canvases.end(), [](const Canvas* c) { return c->alive(); });
    if (canvas == parts->canvases.end()) continue;
    if (!nearest) nearest = *canvas;
    if (!sorting && (*canvas)->override_sorting()) sorting = *canvas;
    root = *canvas;
  }
  layout_.canvas = nearest;
  layout_.blocks_raycasts = blocks;
  layout_.draw_order = 0;
  layout_.root_canvas = root;
  if (nearest) {
    constexpr long kPerSortOrder = 1L << 32;
    const long sort_order = (sorting ? sorting : root)->sort_order();
    long index = 0;
    if (!registry_->tree_index(revision, game_object(), index)) index = preorder_index(game_object(), root->game_object());
    layout_.draw_order = sort_order * kPerSortOrder + index;
  }
  return layout_;
}

bool Graphic::hit_test(Vec2 screen_pixel) const {
  if (!raycast_target_ || !is_active_and_enabled()) return false;
  const RectTransform* rt = rect_transform();
  const RaycastLayout& layout = raycast_layout();
  const Canvas* canvas = layout.canvas.get_if_alive();
  if (!rt || !canvas || !canvas->enabled()) return false;
  if (!layout.blocks_raycasts) return false;
  return rt->contains_screen_point(screen_pixel);
}

long Graphic::draw_order() const { return raycast_layout().draw_order; }

bool Graphic::screen_bounds(ScreenBounds& out, std::vector<const Transform*>& moved_by) const {
  const RectTransform* rt = rect_transform();
  const Canvas* root = raycast_layout().root_canvas.get_if_alive();
  if (!rt || !root) {
    out.never = true;
    return false;
  }
  // An element that takes no pointers now is cheap to ask at every hit test, should it come back.
  if (!raycast_target_ || !is_active_and_enabled()) return false;
  // The element's space maps to the screen by an affine map (2D transforms, orthographic cameras):
  // where its origin and unit axes land gives the rectangle's corners.
  const Transform& t = transform();
  const Vec2 o = root->world_to_screen(t.transform_point({0, 0, 0}));
  const Vec2 dx = root->world_to_screen(t.transform_point({1, 0, 0})) - o;
  const Vec2 dy = root->world_to_screen(t.transform_point({0, 1, 0})) - o;
  // A map that folds the rectangle flat (a zero scale, a camera of no size) may take pixels far from
  // the folded box back into the rectangle: such an element is asked every time.
  const float det = dx.x * dy.y - dx.y * dy.x;
  if (!std::isfinite(det) || std::abs(det) < 1e-6f) return false;
  const Rect r = rt->rect();
  Vec2 lo{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vec2 hi{std::numeric_limits<float>::lowest(), std::numeric_limits<float>::lowest()};
  for (const Vec2 corner : {r.min(), Vec2{r.x + r.width, r.y}, r.max(), Vec2{r.x, r.y + r.height}}) {
    const Vec2 p = o + dx * corner.x + dy * corner.y;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  if (!std::isfinite(lo.x) || !std::isfinite(lo.y) || !std::isfinite(hi.x) || !std::isfinite(hi.y)) return false;
  out.box = {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  out.canvas = root;
  for (const GameObject* object = &game_object(); object; object = object->parent())
    moved_by.push_back(&object->transform());
  return true;
}

}  // namespace engine
