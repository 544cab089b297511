#include "platform/core/component_types.h"

#include <atomic>

namespace engine {

std::uint32_t detail::new_component_type_slot() {
  static std::atomic<std::uint32_t> next{1};
  return next++;
}

std::uint32_t detail::new_type_query_slot() {
  static std::atomic<std::uint32_t> next{0};
  return next++;
}

void ComponentTypeIndex::count_in(std::uint32_t slot, Component& component) {
  if (slot >= counts_.size()) {
    counts_.resize(slot + 1, 0);
    decided_through_.resize(slot + 1, 0);
  }
  ++counts_[slot];
  // Asked-for types that have not decided on this exact type decide on this component of it.
  for (std::size_t& i = decided_through_[slot]; i < asked_.size(); ++i)
    decide(*asked_[i], *by_query_[asked_[i]->slot], slot, component);
}

ComponentTypeIndex::Candidates& ComponentTypeIndex::learn(const ComponentTypeQuery& query) {
  if (query.slot >= by_query_.size()) by_query_.resize(query.slot + 1);
  by_query_[query.slot] = std::make_unique<Candidates>();
  asked_.push_back(&query);
  return *by_query_[query.slot];
}

void ComponentTypeIndex::decide(const ComponentTypeQuery& query, Candidates& candidates, std::uint32_t slot,
                                Component& component) {
  if (slot >= candidates.verdicts_.size()) candidates.verdicts_.resize(slot + 1, Candidates::kUndecided);
  if (candidates.verdicts_[slot] != Candidates::kUndecided) return;
  const bool is = query.matches(component);
  candidates.verdicts_[slot] = is ? Candidates::kIs : Candidates::kIsNot;
  if (is) candidates.matching_.push_back(slot);
}

std::size_t ComponentTypeIndex::live(const Candidates& candidates) const {
  std::size_t live = 0;
  for (std::uint32_t slot : candidates.matching_) live += counts_[slot];
  return live;
}

}  // namespace engine
