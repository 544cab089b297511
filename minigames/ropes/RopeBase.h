#pragma once
#include <vector>

#include "minigames/ropes/verlet_rope.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/line_renderer.h"

// What the scene's ropes share: their points, the simulation on each physics step and the drawing of
// the active points into the line renderer of their own object. Each kind says what holds its ends.
class RopeBase : public engine::Behaviour {
 public:
  using RopeSegment = verlet::RopeSegment;

  std::vector<RopeSegment> ropeSegments;  // index 0 at the anchored end
  float ropeSegLen = 0.25f;               // rest length between neighbours
  int segmentLength = 35;                 // points simulated and drawn
  float lineWidth;
  engine::Ref<engine::LineRenderer> lineRenderer;

  void fixed_update() override;

  // The points that take part: segmentLength, but no more than were built.
  [[nodiscard]] int active_points() const { return verlet::active_count(segmentLength, ropeSegments.size()); }

 protected:
  RopeBase(verlet::RopeMotion motion, float line_width, float drawn_z);
  // Takes the object's line renderer and builds the points hanging from the anchor.
  void build_points(engine::Vec2 anchor);
  [[nodiscard]] virtual verlet::Pins pins() const = 0;
  // The active points at their drawn depth, into the line.
  void draw();
  void apply_line_width();
  // The active points as drawn, in a buffer that is reused from frame to frame.
  [[nodiscard]] std::vector<engine::Vec3>& drawn_points();

 private:
  verlet::RopeMotion motion_;
  verlet::RestingStepper stepper_;
  float drawn_z_;
  std::vector<engine::Vec3> drawn_;
};
