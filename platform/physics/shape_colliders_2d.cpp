/*
 * Turns the outline of each collider kind into Box2D shapes in the body's own space, in metres. A
 * setter stores the new outline and calls shape_changed(); build_shapes later passes the local
 * points, offset included, through the Frame and appends the results to the caller's list. Boxes
 * and polygons all end in add_polygon, concave or many-cornered outlines by way of triangulate.
 * Degenerate input appends nothing, so a collider may have no shapes at all.
 */
#include "platform/physics/shape_colliders_2d.h"

#include <algorithm>
#include <array>
#include <cmath>

#include <box2d/box2d.h>

#include "platform/physics/physics_units.h"

namespace engine {

using namespace physics_units;

namespace {

// Shoelace sum: positive for counter-clockwise points, negative for clockwise. For (0,0), (1,0),
// (1,1) the crosses are 0, 1 and 0, which gives 0.5.
float signed_area(const std::vector<b2Vec2>& p) {
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) twice += b2Cross(p[i], p[(i + 1) % p.size()]);
  return twice / 2;
}

// Points closer than Box2D welds them are merged; a polygon that is left without area is no shape
// (Box2D would otherwise put a one-metre box in its place).
std::vector<b2Vec2> welded(const std::vector<b2Vec2>& points) {
  constexpr float kWeld = 0.5f * b2_linearSlop;
  std::vector<b2Vec2> out;
  for (const b2Vec2& p : points) {
    bool close = false;
    for (const b2Vec2& q : out) close = close || b2DistanceSquared(p, q) < kWeld * kWeld;
    if (!close) out.push_back(p);
  }
  return out;
}

void add_polygon(const std::vector<b2Vec2>& points, std::vector<std::unique_ptr<b2Shape>>& out) {
  const std::vector<b2Vec2> p = welded(points);
  // Either winding is accepted, hence the absolute area; Set orders the points itself by building
  // their hull. Callers must pass a convex outline of at most b2_maxPolygonVertices points.
  if (p.size() < 3 || std::abs(signed_area(p)) < 10 * b2_epsilon) return;
  auto shape = std::make_unique<b2PolygonShape>();
  shape->Set(p.data(), static_cast<int>(p.size()));
  out.push_back(std::move(shape));
}

bool is_convex(const std::vector<Vec2>& p) {
  int sign = 0;
  for (std::size_t i = 0; i < p.size(); ++i) {
    const Vec2 a = p[i], b = p[(i + 1) % p.size()], c = p[(i + 2) % p.size()];
    const float cross = (b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x);
    // A straight corner has no turning direction and must not decide the sign, so a square with an
    // extra point halfway along a side still counts as convex.
    if (cross == 0) continue;
    const int s = cross > 0 ? 1 : -1;
    if (sign != 0 && s != sign) return false;
    sign = s;
  }
  return true;
}

// Expects a, b, c counter-clockwise. A point exactly on a side counts as outside, so an outline
// that merely touches an ear does not block it.
bool inside_triangle(Vec2 p, Vec2 a, Vec2 b, Vec2 c) {
  auto cross = [](Vec2 o, Vec2 u, Vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
  const float d1 = cross(a, b, p), d2 = cross(b, c, p), d3 = cross(c, a, p);
  return d1 > 0 && d2 > 0 && d3 > 0;
}

// Ear clipping of a simple outline, wound counter-clockwise first.
std::vector<std::array<Vec2, 3>> triangulate(std::vector<Vec2> p) {
  // Twice the signed area; a clockwise outline is reversed because the ear test and
  // inside_triangle both assume counter-clockwise order.
  float twice = 0;
  for (std::size_t i = 0; i < p.size(); ++i) twice += p[i].x * p[(i + 1) % p.size()].y - p[(i + 1) % p.size()].x * p[i].y;
  if (twice < 0) std::reverse(p.begin(), p.end());
  std::vector<std::array<Vec2, 3>> out;
  std::size_t guard = 0;
  // Each pass cuts off one corner whose triangle holds no other point, so n points give at most n
  // - 2 triangles. For (0,0), (4,0), (4,4), (3,1) the first corner is an ear and yields (3,1),
  // (0,0), (4,0); the three points left form the second triangle.
  while (p.size() > 3 && guard++ < 10000) {
    bool clipped = false;
    for (std::size_t i = 0; i < p.size(); ++i) {
      const Vec2 a = p[(i + p.size() - 1) % p.size()], b = p[i], c = p[(i + 1) % p.size()];
      if ((b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x) <= 0) continue;  // reflex corner
      bool empty = true;
      // Points equal to a corner are skipped by value, so repeated positions do not block the ear
      // either.
      for (const Vec2& q : p)
        if (!(q == a) && !(q == b) && !(q == c) && inside_triangle(q, a, b, c)) empty = false;
      if (!empty) continue;
      out.push_back({a, b, c});
      p.erase(p.begin() + static_cast<long>(i));
      clipped = true;
      break;
    }
    if (!clipped) break;  // not a simple outline; keep what was clipped
  }
  if (p.size() == 3) out.push_back({p[0], p[1], p[2]});
  return out;
}

}  // namespace

void BoxCollider2D::set_size(Vec2 size) {
  size_ = size;
  shape_changed();
}

void BoxCollider2D::build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  // Corners are converted one by one so that the object's turn and scale reach the shape. A size
  // of zero in either direction leaves no area, and add_polygon drops it.
  const Vec2 h = size_ * 0.5f, o = offset();
  add_polygon({frame.to_body({o.x - h.x, o.y - h.y}), frame.to_body({o.x + h.x, o.y - h.y}),
               frame.to_body({o.x + h.x, o.y + h.y}), frame.to_body({o.x - h.x, o.y + h.y})},
              out);
}

void CircleCollider2D::set_radius(float radius) {
  radius_ = radius;
  shape_changed();
}

void CircleCollider2D::build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  const float radius = length_to_metres(radius_ * frame.scale());
  // Also catches zero and negative radii, which build no shape.
  if (radius < b2_linearSlop) return;
  auto shape = std::make_unique<b2CircleShape>();
  shape->m_p = frame.to_body(offset());
  shape->m_radius = radius;
  out.push_back(std::move(shape));
}

void PolygonCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

Vec2 PolygonCollider2D::local_center() const {
  Vec2 sum{};
  for (const Vec2& p : points_) sum = sum + p;
  // The plain average of the corners, not the centre of area; an empty outline yields the offset
  // and avoids dividing by zero.
  return points_.empty() ? offset() : offset() + sum * (1.0f / static_cast<float>(points_.size()));
}

void PolygonCollider2D::build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  if (points_.size() < 3) return;
  auto to_body = [&](Vec2 p) { return frame.to_body(p + offset()); };
  // Box2D polygons must be convex and limited in corners; an outline that meets both stays one
  // shape, without inner seams. Both this test and the triangulation work on local points, before
  // the Frame is applied.
  if (is_convex(points_) && points_.size() <= static_cast<std::size_t>(b2_maxPolygonVertices)) {
    std::vector<b2Vec2> body_points;
    for (const Vec2& p : points_) body_points.push_back(to_body(p));
    return add_polygon(body_points, out);
  }
  for (const auto& t : triangulate(points_)) add_polygon({to_body(t[0]), to_body(t[1]), to_body(t[2])}, out);
}

void EdgeCollider2D::set_points(std::vector<Vec2> points) {
  points_ = std::move(points);
  shape_changed();
}

Vec2 EdgeCollider2D::local_center() const {
  // The middle of the first segment only, however long the chain is.
  return points_.size() < 2 ? offset() : offset() + (points_[0] + points_[1]) * 0.5f;
}

// Two-sided segments: the phone engine's edges collide from both sides, Box2D chains from one.
void EdgeCollider2D::build_shapes(const Frame& frame, std::vector<std::unique_ptr<b2Shape>>& out) const {
  // Written as i + 1 < size because size() - 1 would wrap around for an empty list. Four points
  // give three segments; the last is not joined to the first.
  for (std::size_t i = 0; i + 1 < points_.size(); ++i) {
    const b2Vec2 a = frame.to_body(points_[i] + offset()), b = frame.to_body(points_[i + 1] + offset());
    if (b2DistanceSquared(a, b) < b2_linearSlop * b2_linearSlop) continue;
    auto shape = std::make_unique<b2EdgeShape>();
    shape->SetTwoSided(a, b);
    out.push_back(std::move(shape));
  }
}

}  // namespace engine
