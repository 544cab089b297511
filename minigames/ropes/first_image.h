#pragma once
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {
class Image;
}

// An object's first live Image, looked up once rather than on every frame. An object keeps its
// components in the order they were added and a destroyed component is dead at once, so the Image found
// stays the object's first live one for as long as it lives; the lookup runs again only when the object
// or that Image is gone, or when there was none to find.
class FirstImage {
 public:
  [[nodiscard]] engine::Image* of(const engine::Ref<engine::GameObject>& object);

 private:
  engine::GameObject* object_ = nullptr;  // where image_ was looked up
  engine::Ref<engine::Image> image_;
};
