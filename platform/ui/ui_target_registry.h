#pragma once
#include <algorithm>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine_system.h"
#include "platform/core/ref.h"
#include "platform/ui/ui_raycast_target.h"

namespace engine {

class Canvas;
class CanvasGroup;
class GameObject;
class RectTransform;

// Every UI element that pointers may hit, kept as the elements come and go, so a hit test does not
// have to walk the scene to find them.
class UiTargetRegistry : public EngineSystem {
 public:
  using Entry = std::pair<UiRaycastTarget*, Ref<Component>>;

  explicit UiTargetRegistry(Engine&) {}
  void add(UiRaycastTarget& target, Component& component) {
    slots_[&target] = entries_.size();
    entries_.emplace_back(&target, Ref<Component>(component));
    ++revision_;
    vouched_ = kNone;
  }
  // The entry is blanked (it reads as dead), and blank entries are dropped once they are half, so
  // that a scene's elements going one by one cost what they are.
  void remove(const UiRaycastTarget& target) {
    const auto it = slots_.find(&target);
    if (it != slots_.end()) {
      entries_[it->second] = {nullptr, Ref<Component>()};
      slots_.erase(it);
      if (++blank_ * 2 > entries_.size()) drop_blanks();
    }
    ++revision_;
    vouched_ = kNone;
  }
  // In the order added. Destroyed elements read as dead here until the end of their frame, and
  // removed ones may stay as blank entries that read as dead.
  [[nodiscard]] const std::vector<Entry>& entries() const { return entries_; }
  // Grows whenever an element comes or goes.
  [[nodiscard]] unsigned long revision() const { return revision_; }
  // The canvases, canvas groups and rect transforms on one object, in the order they were added, so
  // that lookups up the hierarchy need not test every component's type. Each is listed from when it
  // is added until it goes; a destroyed one reads as dead until then.
  struct Parts {
    std::vector<Canvas*> canvases;
    std::vector<CanvasGroup*> groups;
    std::vector<RectTransform*> rects;
  };
  void add_part(const GameObject& object, Canvas& part) { add_to(parts_[&object].canvases, part); }
  void add_part(const GameObject& object, CanvasGroup& part) { add_to(parts_[&object].groups, part); }
  void add_part(const GameObject& object, RectTransform& part) { add_to(parts_[&object].rects, part); }
  void remove_part(const GameObject& object, const Canvas& part) { remove_from(object, &Parts::canvases, part); }
  void remove_part(const GameObject& object, const CanvasGroup& part) { remove_from(object, &Parts::groups, part); }
  void remove_part(const GameObject& object, const RectTransform& part) { remove_from(object, &Parts::rects, part); }
  // Null when the object has none of them.
  [[nodiscard]] const Parts* parts_of(const GameObject& object) const {
    const auto it = parts_.find(&object);
    return it == parts_.end() ? nullptr : &it->second;
  }
  // Grows whenever a canvas, canvas group or rect transform is added: what the elements look up above
  // them may have changed.
  [[nodiscard]] unsigned long shape_revision() const { return shape_revision_; }

  // The hit list vouches for what the elements look up above them (canvas, draw order, raycast
  // blocking): begin_layouts at the engine's structure revision it rebuilds at, vouch_layouts at each
  // later revision at which it has found all of that as it was then. A lookup made while the hit list
  // vouches belongs to the current epoch and holds at every revision the same epoch vouches for.
  void begin_layouts(unsigned long structure_revision) {
    ++epoch_;
    vouched_ = structure_revision;
    tree_order_.clear();
  }
  void vouch_layouts(unsigned long structure_revision) { vouched_ = structure_revision; }
  // Where each object under a root canvas stands in a depth-first walk of that canvas's tree (the
  // canvas's object is 0), as the hit list found it when it last recorded the UI; known at the
  // revisions the hit list vouches for.
  void clear_tree_order() { tree_order_.clear(); }
  void add_tree_order(const GameObject& object, long index) { tree_order_.emplace(&object, index); }
  [[nodiscard]] bool tree_index(unsigned long structure_revision, const GameObject& object, long& index) const {
    if (vouched_ != structure_revision) return false;
    const auto it = tree_order_.find(&object);
    if (it == tree_order_.end()) return false;
    index = it->second;
    return true;
  }
  // The epoch that vouches for lookups at this structure revision; 0 when none does.
  [[nodiscard]] unsigned long layout_epoch_at(unsigned long structure_revision) const {
    return vouched_ == structure_revision ? epoch_ : 0;
  }

 private:
  static constexpr unsigned long kNone = ~0UL;

  void drop_blanks() {
    std::erase_if(entries_, [](const Entry& e) { return e.first == nullptr; });
    blank_ = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) slots_[entries_[i].first] = i;
  }

  template <class T>
  void add_to(std::vector<T*>& list, T& part) {
    list.push_back(&part);
    ++shape_revision_;
    vouched_ = kNone;
  }
  template <class T>
  void remove_from(const GameObject& object, std::vector<T*> Parts::*list, const T& part) {
    const auto it = parts_.find(&object);
    if (it == parts_.end()) return;
    std::erase(it->second.*list, &part);
    const Parts& left = it->second;
    if (left.canvases.empty() && left.groups.empty() && left.rects.empty()) parts_.erase(it);
  }

  std::unordered_map<const GameObject*, Parts> parts_;
  std::unordered_map<const GameObject*, long> tree_order_;
  std::vector<Entry> entries_;
  std::unordered_map<const UiRaycastTarget*, std::size_t> slots_;  // of the targets in entries_
  std::size_t blank_ = 0;
  unsigned long revision_ = 0;
  unsigned long shape_revision_ = 0;
  unsigned long epoch_ = 0;
  unsigned long vouched_ = kNone;
};

}  // namespace engine
