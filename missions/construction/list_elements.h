#pragma once
// Reads the scene data's lists by index for the steps that index them (parts, places, load items,
// sounds). A list too short for the index a step asks for is logged once, and the step goes on without
// that element instead of failing and leaving the scene stuck.
#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/ref.h"

class ListElements {
 public:
  // The element at `index`, or null when the list is too short.
  template <class T>
  T* at(std::vector<T>& list, int index, std::string_view list_name) {
    if (index >= 0 && static_cast<std::size_t>(index) < list.size()) return &list[static_cast<std::size_t>(index)];
    report(list_name, index, list.size());
    return nullptr;
  }
  // The object a list of handles names at `index`, or null when the list is too short. A destroyed
  // object fails as any use of a dead handle does.
  template <class T>
  T* object(std::vector<engine::Ref<T>>& list, int index, std::string_view list_name) {
    engine::Ref<T>* element = at(list, index, list_name);
    return element ? element->get() : nullptr;
  }

 private:
  void report(std::string_view list_name, int index, std::size_t size);
  std::set<std::string, std::less<>> reported_;
};
