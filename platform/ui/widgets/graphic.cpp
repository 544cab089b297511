#include "platform/ui/widgets/graphic.h"

#include <functional>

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

RectTransform* Graphic::rect_transform() const { return get_component<RectTransform>(); }

void Graphic::on_attached() {
  RectTransform::of(game_object());
  engine().system<UiTargetRegistry>().add(*this, *this);
}

Graphic::~Graphic() {
  if (auto* registry = engine().find_system<UiTargetRegistry>()) registry->remove(*this);
}

float Graphic::effective_alpha() const { return color_.a * CanvasGroup::alpha_for(game_object()); }

const Graphic::RaycastLayout& Graphic::raycast_layout() const {
  const unsigned long revision = engine().structure_revision();
  if (layout_.known && layout_.revision == revision) return layout_;
  layout_.known = true;
  layout_.revision = revision;
  Canvas* nearest = Canvas::nearest(game_object());
  layout_.canvas = nearest;
  layout_.blocks_raycasts = CanvasGroup::blocks_raycasts_for(game_object());
  layout_.draw_order = 0;
  if (nearest) {
    constexpr long kPerSortOrder = 1L << 32;
    layout_.draw_order = nearest->effective_sort_order() * kPerSortOrder +
                         preorder_index(game_object(), nearest->root_canvas()->game_object());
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

}  // namespace engine
