/*
 * Lists live components by exact type and remembers which exact types satisfy each asked-for type.
 * Verdicts come from two sides: count_in tests a new component against queries its type has not
 * met, and learn tests a new query against one live component per type.
 */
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

std::uint32_t ComponentTypeIndex::count_in(std::uint32_t slot, Component& component) {
  if (slot >= members_.size()) {
    members_.resize(slot + 1);
    decided_through_.resize(slot + 1, 0);
  }
  std::uint32_t entry = 0;
  if (free_entries_.empty()) {
    entry = static_cast<std::uint32_t>(entries_.size());
    entries_.emplace_back();
  } else {
    entry = free_entries_.back();
    free_entries_.pop_back();
  }
  entries_[entry] = {&component, slot, static_cast<std::uint32_t>(members_[slot].size())};
  members_[slot].push_back(entry);
  // Asked-for types that have not decided on this exact type decide on this component of it.
  for (std::size_t& i = decided_through_[slot]; i < asked_.size(); ++i)
    decide(*asked_[i], *by_query_[asked_[i]->slot], slot, component);
  return entry;
}

void ComponentTypeIndex::count_out(std::uint32_t entry) {
  const Entry leaving = entries_[entry];
  std::vector<std::uint32_t>& members = members_[leaving.type];
  // The last member fills the gap, so order is not kept: removing entry 4 from 4, 7, 9 leaves 9,
  // 7, and entry 9 takes position 0.
  const std::uint32_t moved = members.back();
  members[leaving.position] = moved;
  entries_[moved].position = leaving.position;
  members.pop_back();
  // Cleared after the move, since the leaving entry may itself be the last member.
  entries_[entry] = Entry{};
  free_entries_.push_back(entry);
}

ComponentTypeIndex::Candidates& ComponentTypeIndex::learn(const ComponentTypeQuery& query) {
  if (query.slot >= by_query_.size()) by_query_.resize(query.slot + 1);
  // Held by pointer, so references already handed out survive when by_query_ grows.
  by_query_[query.slot] = std::make_unique<Candidates>();
  asked_.push_back(&query);
  Candidates& learnt = *by_query_[query.slot];
  for (std::uint32_t slot = 0; slot < members_.size(); ++slot)
    if (!members_[slot].empty()) decide(query, learnt, slot, *entries_[members_[slot].front()].component);
  return learnt;
}

void ComponentTypeIndex::decide(const ComponentTypeQuery& query, Candidates& candidates, std::uint32_t slot,
                                Component& component) {
  if (slot >= candidates.verdicts_.size()) candidates.verdicts_.resize(slot + 1, Candidates::kUndecided);
  // A verdict is final. learn does not advance decided_through_, so count_in can ask again about a
  // type already judged; without this return a match would enter matching_ twice and live would
  // count its components double.
  if (candidates.verdicts_[slot] != Candidates::kUndecided) return;
  const bool is = query.matches(component);
  candidates.verdicts_[slot] = is ? Candidates::kIs : Candidates::kIsNot;
  if (is) candidates.matching_.push_back(slot);
}

std::size_t ComponentTypeIndex::live(const Candidates& candidates) const {
  std::size_t live = 0;
  for (std::uint32_t slot : candidates.matching_) live += members_[slot].size();
  return live;
}

}  // namespace engine
