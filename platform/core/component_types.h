#pragma once
// Lookups by type without a walk when nothing can answer: every exact component type has a number, the
// engine lists the live components of each, and a type that lookups ask for learns once, per exact
// type, whether components of that type are of it.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Engine;

// A type lookups ask for: a component class, a base of some, or an interface some implement.
struct ComponentTypeQuery {
  std::uint32_t slot;                   // a number no other asked-for type has
  bool (*matches)(Component& component);  // whether the component is of the type
};

namespace detail {
template <class T>
T* component_as(Component* c);

// Numbers handed out once per type and process, in the order types are first reached. Exact types
// start at 1: a component whose type number is 0 is not counted (not yet added, or already gone).
std::uint32_t new_component_type_slot();
std::uint32_t new_type_query_slot();

template <class T>
std::uint32_t component_type_slot() {
  static const std::uint32_t slot = new_component_type_slot();
  return slot;
}

template <class T>
const ComponentTypeQuery& component_type_query() {
  static const ComponentTypeQuery query{new_type_query_slot(),
                                        [](Component& c) { return component_as<T>(&c) != nullptr; }};
  return query;
}

// Lists a component of the exact type `slot` with its engine, the moment it joins its object.
void count_component(Engine& engine, Component& component, std::uint32_t slot);
}  // namespace detail

// One engine's live components per exact type, and per asked-for type the exact types of it. Whenever
// an exact type has live components, every asked-for type known here has its verdict on it: decided
// from the first component of it to come, or, for a type first asked for now, from one already there.
class ComponentTypeIndex {
 public:
  class Candidates {
   public:
    // Whether components of the exact type `slot` are of the asked-for type; false for slot 0.
    [[nodiscard]] bool includes(std::uint32_t slot) const { return slot < verdicts_.size() && verdicts_[slot] == kIs; }
    [[nodiscard]] const std::vector<std::uint32_t>& matching() const { return matching_; }

   private:
    friend class ComponentTypeIndex;
    enum Verdict : std::uint8_t { kUndecided, kIs, kIsNot };
    std::vector<std::uint8_t> verdicts_;  // by exact type slot
    std::vector<std::uint32_t> matching_;  // the exact type slots decided kIs
  };

  // A component of the exact type `slot` joined its object: the number it is listed under here (never
  // 0) until it leaves (count_out).
  std::uint32_t count_in(std::uint32_t slot, Component& component);
  void count_out(std::uint32_t entry);
  // The exact type of the component listed under `entry`; 0 for entry 0 (a component not listed).
  [[nodiscard]] std::uint32_t type_of(std::uint32_t entry) const { return entries_[entry].type; }
  // The live components of the exact type `slot`, in no particular order.
  template <class Fn>
  void for_each_of(std::uint32_t slot, Fn&& fn) const {
    for (std::uint32_t entry : members_[slot]) fn(*entries_[entry].component);
  }

  // The exact types of `query`, learnt the first time it is asked for.
  [[nodiscard]] const Candidates& candidates(const ComponentTypeQuery& query) {
    if (query.slot < by_query_.size() && by_query_[query.slot]) return *by_query_[query.slot];
    return learn(query);
  }
  // The live components of all the exact types among the candidates.
  [[nodiscard]] std::size_t live(const Candidates& candidates) const;

 private:
  Candidates& learn(const ComponentTypeQuery& query);
  void decide(const ComponentTypeQuery& query, Candidates& candidates, std::uint32_t slot, Component& component);

  struct Entry {
    Component* component = nullptr;
    std::uint32_t type = 0;
    std::uint32_t position = 0;  // in members_[type]
  };
  std::vector<Entry> entries_{Entry{}};       // by entry number; entry 0 stands for no component
  std::vector<std::uint32_t> free_entries_;  // numbers to hand out again
  std::vector<std::vector<std::uint32_t>> members_;  // by exact type slot: the entries of its live components
  std::vector<std::size_t> decided_through_;  // by exact type slot: how many of asked_ have decided on it
  std::vector<const ComponentTypeQuery*> asked_;  // in the order first asked for
  std::vector<std::unique_ptr<Candidates>> by_query_;  // by query slot; null where never asked for
};

}  // namespace engine
