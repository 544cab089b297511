#pragma once
#include <span>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/math.h"

namespace engine {

// A polyline through its positions (world space, or the object's local space when use_world_space is
// off). State only: the hose and the brake lines set and read it.
class LineRenderer : public Component {
 public:
  [[nodiscard]] int position_count() const { return static_cast<int>(positions_.size()); }
  void set_position_count(int count);  // new points are at the origin
  // An index outside the count logs an error and is ignored (get_position then gives the origin).
  [[nodiscard]] Vec3 get_position(int index) const;
  void set_position(int index, Vec3 position);
  [[nodiscard]] const std::vector<Vec3>& positions() const { return positions_; }
  void set_positions(std::vector<Vec3> positions) { positions_ = std::move(positions); }
  // Copies the points in, reusing the line's storage: a line redrawn every frame allocates nothing.
  void assign_positions(std::span<const Vec3> positions) { positions_.assign(positions.begin(), positions.end()); }
  // The point in world space, whichever space the positions are in.
  [[nodiscard]] Vec3 world_position(int index) const;

  [[nodiscard]] float start_width() const { return start_width_; }
  void set_start_width(float width) { start_width_ = width; }
  [[nodiscard]] float end_width() const { return end_width_; }
  void set_end_width(float width) { end_width_ = width; }
  [[nodiscard]] Color start_color() const { return start_color_; }
  void set_start_color(Color color) { start_color_ = color; }
  [[nodiscard]] Color end_color() const { return end_color_; }
  void set_end_color(Color color) { end_color_ = color; }
  [[nodiscard]] int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }
  [[nodiscard]] bool use_world_space() const { return use_world_space_; }
  void set_use_world_space(bool on) { use_world_space_ = on; }

 private:
  [[nodiscard]] bool in_range(int index) const;

  std::vector<Vec3> positions_;
  float start_width_ = 1;
  float end_width_ = 1;
  Color start_color_{};
  Color end_color_{};
  int sorting_order_ = 0;
  bool use_world_space_ = true;
};

}  // namespace engine
