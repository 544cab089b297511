#pragma once
#include <algorithm>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine_system.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_raycast_target.h"

namespace engine {

// Every UI element that pointers may hit, kept as the elements come and go, so a hit test does not
// have to walk the scene to find them.
class UiTargetRegistry : public EngineSystem {
 public:
  using Entry = std::pair<UiRaycastTarget*, Ref<Component>>;

  explicit UiTargetRegistry(Engine&) {}
  void add(UiRaycastTarget& target, Component& component) {
    entries_.emplace_back(&target, Ref<Component>(component));
    ++revision_;
    vouched_ = kNone;
  }
  void remove(const UiRaycastTarget& target) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == &target; });
    ++revision_;
    vouched_ = kNone;
  }
  // Destroyed elements read as dead here until the end of their frame.
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
  // Grows whenever an element comes or goes.
  [[nodiscard]] unsigned long revision() const { return revision_; }
  // Grows whenever a canvas, canvas group or rect transform is added: what the elements look up above
  // them may have changed.
  [[nodiscard]] unsigned long shape_revision() const { return shape_revision_; }
  void note_shape_change() {
    ++shape_revision_;
    vouched_ = kNone;
  }

  // The hit list vouches for what the elements look up above them (canvas, draw order, raycast
  // blocking): begin_layouts at the engine's structure revision it rebuilds at, vouch_layouts at each
  // later revision at which it has found all of that as it was then. A lookup made while the hit list
  // vouches belongs to the current epoch and holds at every revision the same epoch vouches for.
  void begin_layouts(unsigned long structure_revision) {
    ++epoch_;
    vouched_ = structure_revision;
  }
  void vouch_layouts(unsigned long structure_revision) { vouched_ = structure_revision; }
  // The epoch that vouches for lookups at this structure revision; 0 when none does.
  [[nodiscard]] unsigned long layout_epoch_at(unsigned long structure_revision) const {
    return vouched_ == structure_revision ? epoch_ : 0;
  }

 private:
  static constexpr unsigned long kNone = ~0UL;
  std::vector<Entry> entries_;
  unsigned long revision_ = 0;
  unsigned long shape_revision_ = 0;
  unsigned long epoch_ = 0;
  unsigned long vouched_ = kNone;
};

}  // namespace engine
