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
  }
  void remove(const UiRaycastTarget& target) {
    std::erase_if(entries_, [&](const Entry& e) { return e.first == &target; });
    ++revision_;
  }
  // Destroyed elements read as dead here until the end of their frame.
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
  // Grows whenever an element comes or goes.
  [[nodiscard]] unsigned long revision() const { return revision_; }

 private:
  std::vector<Entry> entries_;
  unsigned long revision_ = 0;
};

}  // namespace engine
