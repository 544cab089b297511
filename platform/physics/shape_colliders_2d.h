#pragma once
#include <vector>

#include "platform/physics/collider_2d.h"

namespace engine {

// A rectangle of the given size around the offset, in the object's local units (scaled and turned
// with the object).
class BoxCollider2D : public Collider2D {
 public:
  [[nodiscard]] Vec2 size() const { return size_; }
  void set_size(Vec2 size);

 protected:
  void build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  Vec2 size_{1, 1};
};

// A circle; its radius scales with the larger of the object's x and y scale.
class CircleCollider2D : public Collider2D {
 public:
  [[nodiscard]] float radius() const { return radius_; }
  void set_radius(float radius);

 protected:
  void build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;

 private:
  float radius_ = 0.5f;
};

// A closed outline; a concave outline or one of more than eight points is split into triangles.
class PolygonCollider2D : public Collider2D {
 public:
  [[nodiscard]] const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);  // at least three, in either winding

 protected:
  void build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;
  [[nodiscard]] Vec2 local_center() const override;

 private:
  std::vector<Vec2> points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

// An open chain of line segments (ground outlines); it has no inside, so it only collides.
class EdgeCollider2D : public Collider2D {
 public:
  [[nodiscard]] const std::vector<Vec2>& points() const { return points_; }
  void set_points(std::vector<Vec2> points);  // at least two

 protected:
  void build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const override;
  [[nodiscard]] Vec2 local_center() const override;

 private:
  std::vector<Vec2> points_{{-0.5f, 0}, {0.5f, 0}};
};

}  // namespace engine
