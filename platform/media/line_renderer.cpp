/*
 * Holds a line's points behind index-checked access and converts single points to world space on
 * request.
 */
#include "platform/media/line_renderer.h"

#include <algorithm>
#include <string>

#include "platform/core/engine.h"
#include "platform/core/transform.h"

namespace engine {

// A negative count empties the line; shrinking drops points from the end and leaves the others
// unchanged.
void LineRenderer::set_position_count(int count) { positions_.resize(static_cast<std::size_t>(std::max(0, count))); }

bool LineRenderer::in_range(int index) const {
  if (index >= 0 && index < position_count()) return true;
  engine().log().error("LineRenderer position index " + std::to_string(index) + " out of bounds (count " +
                       std::to_string(position_count()) + ") on " + name());
  return false;
}

Vec3 LineRenderer::get_position(int index) const {
  return in_range(index) ? positions_[static_cast<std::size_t>(index)] : Vec3{};
}

void LineRenderer::set_position(int index, Vec3 position) {
  if (in_range(index)) positions_[static_cast<std::size_t>(index)] = position;
}

// A bad index is logged by get_position(), and the origin it returns is still transformed when the
// points are in local space.
Vec3 LineRenderer::world_position(int index) const {
  const Vec3 p = get_position(index);
  return use_world_space_ ? p : transform().transform_point(p);
}

}  // namespace engine
