/*
 * Steps a rope's points in fixed_update and copies the active ones to the line renderer in draw. A
 * derived class must have the points built before it draws, because that also fetches the line
 * renderer; until then the physics step does nothing.
 */
#include "minigames/ropes/RopeBase.h"

#include "platform/core/facades.h"

using namespace engine;

RopeBase::RopeBase(verlet::RopeMotion motion, float line_width, float drawn_z)
    : lineWidth(line_width), motion_(motion), drawn_z_(drawn_z) {}

void RopeBase::build_points(Vec2 anchor) {
  lineRenderer = get_component<LineRenderer>();
  verlet::build_points(ropeSegments, anchor, segmentLength, ropeSegLen);
  drawn_.reserve(ropeSegments.size());
}

void RopeBase::fixed_update() {
  if (ropeSegments.empty()) return;
  stepper_.step(ropeSegments, {active_points(), ropeSegLen, motion_, Time::fixed_delta_time(), pins()});
}

std::vector<Vec3>& RopeBase::drawn_points() {
  const int count = active_points();
  // Follows a changed segmentLength; the space reserved in build_points covers every point built.
  drawn_.resize(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) {
    const Vec2 p = ropeSegments[static_cast<std::size_t>(i)].posNow;
    drawn_[static_cast<std::size_t>(i)] = {p.x, p.y, drawn_z_};
  }
  return drawn_;
}

void RopeBase::draw() { lineRenderer->assign_positions(drawn_points()); }

void RopeBase::apply_line_width() {
  lineRenderer->set_start_width(lineWidth);
  lineRenderer->set_end_width(lineWidth);
}
