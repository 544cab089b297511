#include "platform/ui/ui_hit_list.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_target_registry.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/rect_transform.h"

namespace engine {
namespace {

// Float rounding may put a pixel on an element's edge a hair outside the box its corners make; the
// padding keeps such pixels candidates, and the element's own test decides.
constexpr float kBoxPadding = 1;

Rect padded(Rect box) {
  return {box.x - kBoxPadding, box.y - kBoxPadding, box.width + 2 * kBoxPadding, box.height + 2 * kBoxPadding};
}

}  // namespace

UiHitList::Key UiHitList::key_now(Engine& engine, const UiTargetRegistry& registry) {
  Key key;
  key.registry = registry.revision();
  key.shape = registry.shape_revision();
  key.layout = RectTransform::layout_revision();
  key.screen_width = engine.device().screen_width();
  key.screen_height = engine.device().screen_height();
  return key;
}

UiRaycastTarget* UiHitList::top_at(Engine& engine, UiTargetRegistry& registry, Vec2 pixel) {
  const unsigned long structure = engine.structure_revision();
  const Key now = key_now(engine, registry);
  // The order matters: the watched transforms are read only once the objects they belong to are known
  // to be there still.
  const bool same_shape = built_ && now.shape == key_.shape && (structure == structure_ || shape_holds());
  if (same_shape && structure != structure_) {
    structure_ = structure;
    registry.vouch_layouts(structure);
  }
  if (!same_shape) {
    structure_ = structure;
    registry.begin_layouts(structure);
    rebuild(engine, registry, true);
  } else if (!(now == key_) || !cameras_hold() || !refresh_moved(registry)) {
    rebuild(engine, registry, now.registry != key_.registry);
  }
  const auto& entries = registry.entries();
  for (const Element& e : elements_) {
    if (e.bounded && !e.box.contains(pixel)) continue;
    const auto& [target, component] = entries[e.slot];
    if (component.alive() && target->hit_test(pixel)) return target;
  }
  return nullptr;
}

bool UiHitList::cameras_hold() const {
  for (const CameraProbe& p : probes_) {
    CameraProbe again;
    if (!probe(*p.canvas, again) || again.origin != p.origin || again.unit != p.unit) return false;
  }
  return true;
}

// Only boxes move here: the draw orders, and so the elements' order, are the shape's.
bool UiHitList::refresh_moved(const UiTargetRegistry& registry) {
  if (std::all_of(unique_.begin(), unique_.end(), [](const Watched& w) { return w.transform->revision() == w.revision; }))
    return true;
  const auto& entries = registry.entries();
  for (Element& e : elements_) {
    const bool moved = std::any_of(watched_.begin() + static_cast<std::ptrdiff_t>(e.watch_begin),
                                   watched_.begin() + static_cast<std::ptrdiff_t>(e.watch_end),
                                   [](const Watched& w) { return w.transform->revision() != w.revision; });
    if (moved && !measure(*entries[e.slot].first, e)) return false;
  }
  take_unique_watches();
  return true;
}

void UiHitList::take_unique_watches() {
  unique_ = watched_;
  std::sort(unique_.begin(), unique_.end(), [](const Watched& a, const Watched& b) { return a.transform < b.transform; });
  unique_.erase(std::unique(unique_.begin(), unique_.end(),
                            [](const Watched& a, const Watched& b) { return a.transform == b.transform; }),
                unique_.end());
}

// Takes the element's box and the revisions of the transforms that move it, in the element's range of
// watched_ when it has one (false when the element now depends on another number of transforms).
bool UiHitList::measure(UiRaycastTarget& target, Element& element) {
  scratch_.clear();
  UiRaycastTarget::ScreenBounds bounds;
  element.bounded = target.screen_bounds(bounds, scratch_);
  element.box = element.bounded ? padded(bounds.box) : Rect{};
  element.never = !element.bounded && bounds.never;
  if (element.bounded) probe_camera_of(bounds.canvas);
  if (element.watch_begin == element.watch_end && element.watch_begin == watched_.size()) {
    for (const Transform* t : scratch_) watched_.push_back({t, t->revision()});
    element.watch_end = watched_.size();
    return true;
  }
  if (scratch_.size() != element.watch_end - element.watch_begin) return false;
  for (std::size_t i = 0; i < scratch_.size(); ++i) watched_[element.watch_begin + i] = {scratch_[i], scratch_[i]->revision()};
  return true;
}

// Components added on the way up show as a layout change (canvases, canvas groups and rect transforms
// note one when attached); everything else the elements look up above them is compared here.
bool UiHitList::shape_holds() {
  for (const Link& l : links_)
    if (!l.object.alive() || l.object.unchecked()->parent() != l.parent) return false;
  for (const CanvasState& c : canvases_) {
    const Canvas* canvas = c.canvas.get_if_alive();
    if (!canvas || canvas->sort_order() != c.sort_order || canvas->override_sorting() != c.override_sorting)
      return false;
  }
  for (const GroupState& g : groups_) {
    const CanvasGroup* group = g.group.get_if_alive();
    if (!group || group->enabled() != g.enabled || group->blocks_raycasts() != g.blocks_raycasts ||
        group->ignore_parent_groups() != g.ignore_parent_groups)
      return false;
  }
  for (const Ref<RectTransform>& r : rect_transforms_)
    if (!r.alive()) return false;
  return std::all_of(trees_.begin(), trees_.end(), [this](const Tree& t) { return tree_holds(t); });
}

// Calls `visit` with the objects of root's tree, each before its children, children in sibling order,
// until it returns false (then false).
template <class Visit>
bool UiHitList::walk_tree(const GameObject& root, Visit&& visit) {
  walk_.assign(1, &root);
  while (!walk_.empty()) {
    const GameObject* o = walk_.back();
    walk_.pop_back();
    if (!visit(*o)) return false;
    const auto& children = o->children();
    for (auto it = children.rbegin(); it != children.rend(); ++it) walk_.push_back(*it);
  }
  return true;
}

// The draw order counts every object under the root canvas before the element, live or not.
bool UiHitList::tree_holds(const Tree& tree) {
  std::size_t next = tree.begin;
  const bool same_so_far =
      walk_tree(*tree.root, [&](const GameObject& o) { return next != tree.end && tree_objects_[next++] == &o; });
  return same_so_far && next == tree.end;
}

void UiHitList::rebuild(Engine& engine, UiTargetRegistry& registry, bool reshape) {
  built_ = true;
  key_ = key_now(engine, registry);
  elements_.clear();
  watched_.clear();
  probes_.clear();
  scratch_.clear();
  if (reshape) clear_shape();
  const auto& entries = registry.entries();
  if (reshape) {
    for (const auto& [target, component] : entries)
      if (component.alive()) record_shape(registry, target->raycast_object());
    registry.clear_tree_order();
    for (const Tree& t : trees_)
      for (std::size_t i = t.begin; i < t.end; ++i) registry.add_tree_order(*tree_objects_[i], static_cast<long>(i - t.begin));
  }
  for (std::size_t slot = 0; slot < entries.size(); ++slot) {
    const auto& [target, component] = entries[slot];
    if (!component.alive()) continue;  // destroyed this frame: never hit again
    Element element{{}, false, 0, slot, watched_.size(), watched_.size()};
    static_cast<void>(measure(*target, element));  // a new element takes all the watches it needs
    if (element.bounded || !element.never) {
      element.order = target->draw_order();
      elements_.push_back(element);
    } else {
      watched_.resize(element.watch_begin);
    }
  }
  std::sort(elements_.begin(), elements_.end(), [](const Element& a, const Element& b) {
    return a.order != b.order ? a.order > b.order : a.slot > b.slot;
  });
  take_unique_watches();
}

void UiHitList::clear_shape() {
  links_.clear();
  canvases_.clear();
  groups_.clear();
  rect_transforms_.clear();
  trees_.clear();
  tree_objects_.clear();
  linked_.clear();
}

// Links the objects from the element up to its scene root, and walks the tree of its root canvas
// (the top-most object with a canvas on the way). Elements share most of the way up: the walk stops
// at the first object linked before.
void UiHitList::record_shape(const UiTargetRegistry& registry, const GameObject& object) {
  walk_.clear();
  const GameObject* o = &object;
  const GameObject* root_canvas = nullptr;
  for (; o; o = o->parent()) {
    if (const auto known = linked_.find(o); known != linked_.end()) {
      root_canvas = known->second;
      break;
    }
    walk_.push_back(o);
  }
  for (auto it = walk_.rbegin(); it != walk_.rend(); ++it) {
    const bool has_canvas = record_object(registry, **it);
    if (!root_canvas && has_canvas) root_canvas = *it;
    linked_.emplace(*it, root_canvas);
  }
  if (root_canvas && std::none_of(trees_.begin(), trees_.end(), [&](const Tree& t) { return t.root == root_canvas; }))
    record_tree(*root_canvas);
}

bool UiHitList::record_object(const UiTargetRegistry& registry, const GameObject& object) {
  links_.push_back({Ref<const GameObject>(&object), object.parent()});
  const UiTargetRegistry::Parts* parts = registry.parts_of(object);
  if (!parts) return false;
  bool has_canvas = false;
  // Those on their way out are passed over by the lookups already.
  for (Canvas* canvas : parts->canvases) {
    if (!canvas->alive()) continue;
    canvases_.push_back({canvas, canvas->sort_order(), canvas->override_sorting()});
    has_canvas = true;
  }
  for (CanvasGroup* group : parts->groups)
    if (group->alive())
      groups_.push_back({group, group->enabled(), group->blocks_raycasts(), group->ignore_parent_groups()});
  for (RectTransform* rect : parts->rects)
    if (rect->alive()) rect_transforms_.emplace_back(rect);
  return has_canvas;
}

void UiHitList::record_tree(const GameObject& root) {
  const std::size_t begin = tree_objects_.size();
  walk_tree(root, [this](const GameObject& o) {
    tree_objects_.push_back(&o);
    return true;
  });
  trees_.push_back({&root, begin, tree_objects_.size()});
}

void UiHitList::probe_camera_of(const Canvas* canvas) {
  if (!canvas || std::any_of(probes_.begin(), probes_.end(), [&](const CameraProbe& p) { return p.canvas == canvas; }))
    return;
  CameraProbe p;
  if (probe(*canvas, p)) probes_.push_back(p);
}

// Only a camera canvas maps through something outside the UI (the camera's position and size).
bool UiHitList::probe(const Canvas& canvas, CameraProbe& out) {
  const Camera* camera = canvas.camera();
  if (!camera) return false;
  out.canvas = &canvas;
  out.origin = camera->world_to_screen_point({0, 0, 0}).xy();
  out.unit = camera->world_to_screen_point({1000, 1000, 0}).xy();
  return true;
}

}  // namespace engine
