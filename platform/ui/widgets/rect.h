/*
 * Holds a rectangle as origin and size and derives its corners and centre on demand.
 */
#pragma once
#include "platform/core/math.h"

namespace engine {

// An axis-aligned rectangle: x, y is its bottom-left corner.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  [[nodiscard]] constexpr Vec2 min() const { return {x, y}; }
  [[nodiscard]] constexpr Vec2 max() const { return {x + width, y + height}; }
  [[nodiscard]] constexpr Vec2 size() const { return {width, height}; }
  [[nodiscard]] constexpr Vec2 center() const { return {x + width / 2, y + height / 2}; }
  // All four edges count as inside, so touching rectangles share their border points; a negative
  // width or height contains no point.
  [[nodiscard]] constexpr bool contains(Vec2 p) const { return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height; }
  constexpr bool operator==(const Rect&) const = default;
};

}  // namespace engine
