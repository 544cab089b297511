#pragma once
#include <string>

#include "platform/core/math.h"

namespace engine {

// A picture as the scene data names it. The game tells sprites apart by name (a level card's sprite is
// named after its scene); the size in pixels is what an image's native size takes.
struct Sprite {
  std::string name;
  Vec2 size{100, 100};
  bool operator==(const Sprite&) const = default;
};

}  // namespace engine
