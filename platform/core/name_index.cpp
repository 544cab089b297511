/*
 * Keeps one list per name and stores in each object its list and its slot there, so removal goes
 * straight to the entry. Those back links and the lists must change together.
 */
#include "platform/core/name_index.h"

#include "platform/core/game_object.h"

namespace engine {

void NameIndex::add(GameObject& object) {
  auto it = by_name_.find(std::string_view(object.name_));
  if (it == by_name_.end()) it = by_name_.emplace(object.name_, std::vector<GameObject*>{}).first;
  object.name_list_ = &it->second;
  object.name_slot_ = static_cast<std::uint32_t>(it->second.size());
  it->second.push_back(&object);
}

void NameIndex::remove(GameObject& object) {
  if (object.name_slot_ == kUnlisted) return;
  auto& list = *object.name_list_;
  GameObject* last = list.back();
  // With [A, B, C], removing A gives [C, B] and C takes slot 0. If the object is itself last, this
  // rewrites its own slot, so kUnlisted must be set afterwards.
  list[object.name_slot_] = last;
  last->name_slot_ = object.name_slot_;
  list.pop_back();
  object.name_slot_ = kUnlisted;
  object.name_list_ = nullptr;
  if (list.empty()) by_name_.erase(by_name_.find(std::string_view(object.name_)));
}

void NameIndex::rename(GameObject& object, std::string name) {
  if (object.name_slot_ == kUnlisted) {
    object.name_ = std::move(name);
    return;
  }
  // Removal comes first because erasing an emptied list looks it up by the old name.
  remove(object);
  object.name_ = std::move(name);
  add(object);
}

const std::vector<GameObject*>* NameIndex::named(std::string_view name) const {
  auto it = by_name_.find(name);
  return it == by_name_.end() ? nullptr : &it->second;
}

}  // namespace engine
