/*
 * Combines the settings of the canvas groups on and above an object. The three static queries
 * share all_groups(), which walks from the object towards the scene root and hands each enabled
 * group to a test. Alpha and interactable are read afresh on each query, so their setters do not
 * mark the structure changed.
 */
#include "platform/ui/widgets/canvas_group.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/ui_target_registry.h"

namespace engine {

// Both change what the elements below hit-test with, which they cache.
void CanvasGroup::set_blocks_raycasts(bool on) {
  blocks_raycasts_ = on;
  engine().mark_structure_changed();
}

void CanvasGroup::set_ignore_parent_groups(bool on) {
  ignore_parent_groups_ = on;
  engine().mark_structure_changed();
}

void CanvasGroup::on_attached() { engine().system<UiTargetRegistry>().add_part(game_object(), *this); }

CanvasGroup::~CanvasGroup() {
  if (auto* registry = engine().find_system<UiTargetRegistry>()) registry->remove_part(game_object(), *this);
}

void CanvasGroup::set_alpha(float alpha) { alpha_ = std::clamp(alpha, 0.0f, 1.0f); }

template <class Fn>
bool CanvasGroup::all_groups(const GameObject& object, Fn&& test) {
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    // The stop flag is acted on after this loop, so the other groups on the same object still
    // count before the parents are cut off.
    for (const CanvasGroup* group : o->get_components<CanvasGroup>()) {
      if (!group->enabled()) continue;
      if (!test(*group)) return false;
      stop = stop || group->ignore_parent_groups_;
    }
    if (stop) break;
  }
  return true;
}

float CanvasGroup::alpha_for(const GameObject& object) {
  float alpha = 1;
  // Returning true keeps the walk going: groups of 0.5 and 0.4 give 0.2, and no group leaves 1.
  all_groups(object, [&](const CanvasGroup& g) {
    alpha *= g.alpha_;
    return true;
  });
  return alpha;
}

bool CanvasGroup::interactable_for(const GameObject& object) {
  return all_groups(object, [](const CanvasGroup& g) { return g.interactable_; });
}

bool CanvasGroup::blocks_raycasts_for(const GameObject& object) {
  return all_groups(object, [](const CanvasGroup& g) { return g.blocks_raycasts_; });
}

}  // namespace engine
