#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {

class GameObject;

// The engine's objects grouped by name, so a lookup by name looks only at the objects that have it.
// An object is listed from its creation until it is freed, under the name it has now; the order of
// a name's objects is arbitrary (removal swaps the last one in), so a lookup orders them itself.
// A listed object holds its name's list (entries stay where they are in the map), so removing it
// looks nothing up unless it was the name's last object.
class NameIndex {
 public:
  static constexpr std::uint32_t kUnlisted = UINT32_MAX;

  void add(GameObject& object);
  void remove(GameObject& object);
  void rename(GameObject& object, std::string name);
  // The listed objects of this name, in no particular order; null when there are none.
  [[nodiscard]] const std::vector<GameObject*>* named(std::string_view name) const;

 private:
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept { return std::hash<std::string_view>{}(name); }
  };
  std::unordered_map<std::string, std::vector<GameObject*>, NameHash, std::equal_to<>> by_name_;
};

}  // namespace engine
