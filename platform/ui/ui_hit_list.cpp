#include "platform/ui/ui_hit_list.h"

#include <algorithm>

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/transform.h"
#include "platform/ui/ui_target_registry.h"
#include "platform/ui/widgets/canvas.h"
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
  key.frame = engine.clock().frame_count();
  key.structure = engine.structure_revision();
  key.registry = registry.revision();
  key.layout = RectTransform::layout_revision();
  key.screen_width = engine.device().screen_width();
  key.screen_height = engine.device().screen_height();
  return key;
}

UiRaycastTarget* UiHitList::top_at(Engine& engine, const UiTargetRegistry& registry, Vec2 pixel) {
  const Key now = key_now(engine, registry);
  if (!(now == key_) || !still_valid()) {
    key_ = now;
    rebuild(registry);
  }
  const auto& entries = registry.entries();
  for (const Element& e : elements_) {
    if (e.bounded && !e.box.contains(pixel)) continue;
    const auto& [target, component] = entries[e.slot];
    if (component.alive() && target->hit_test(pixel)) return target;
  }
  return nullptr;
}

bool UiHitList::still_valid() const {
  for (const Watched& w : watched_)
    if (w.transform->revision() != w.revision) return false;
  for (const CameraProbe& p : probes_) {
    CameraProbe again;
    if (!probe(*p.canvas, again) || again.origin != p.origin || again.unit != p.unit) return false;
  }
  return true;
}

void UiHitList::rebuild(const UiTargetRegistry& registry) {
  elements_.clear();
  watched_.clear();
  probes_.clear();
  scratch_.clear();
  const auto& entries = registry.entries();
  for (std::size_t slot = 0; slot < entries.size(); ++slot) {
    const auto& [target, component] = entries[slot];
    if (!component.alive()) continue;  // destroyed this frame: never hit again
    UiRaycastTarget::ScreenBounds bounds;
    const bool bounded = target->screen_bounds(bounds, scratch_);
    if (bounded) probe_camera_of(bounds.canvas);
    elements_.push_back({bounded ? padded(bounds.box) : Rect{}, bounded, target->draw_order(), slot});
  }
  std::sort(elements_.begin(), elements_.end(), [](const Element& a, const Element& b) {
    return a.order != b.order ? a.order > b.order : a.slot > b.slot;
  });
  std::sort(scratch_.begin(), scratch_.end());
  scratch_.erase(std::unique(scratch_.begin(), scratch_.end()), scratch_.end());
  for (const Transform* t : scratch_) watched_.push_back({t, t->revision()});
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
