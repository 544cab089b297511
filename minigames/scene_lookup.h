#pragma once
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/game_object.h"

// References that the scene data must provide. A missing one throws, which fails the step, contact or
// call that needed it (and is logged with it), as a missing reference does in the engine.
namespace scene_lookup {

template <class T>
T& required(T* found, std::string_view what) {
  if (!found) throw std::runtime_error("The scene holds no " + std::string(what));
  return *found;
}

inline engine::GameObject& parent_of(const engine::GameObject& object) {
  return required(object.parent(), "parent of \"" + object.name() + "\"");
}

inline engine::GameObject& child_of(const engine::GameObject& object, int index) {
  return required(object.child(index), "child " + std::to_string(index) + " of \"" + object.name() + "\"");
}

}  // namespace scene_lookup
