/*
 * Lays the points out once from StartPoint, then redraws them on every update, while pins() reads
 * where both objects are at that moment.
 */
#include "minigames/ropes/RopePipeScript.h"

using namespace engine;

namespace {
constexpr verlet::RopeMotion kMotion{0.9f, 2};
constexpr float kDrawnZ = -3;
}  // namespace

RopePipeScript::RopePipeScript() : RopeBase(kMotion, 0.35f, kDrawnZ) {}

void RopePipeScript::start() { build_points(StartPoint->transform().position().xy()); }

void RopePipeScript::update() {
  apply_line_width();
  draw();
}

verlet::Pins RopePipeScript::pins() const {
  return {StartPoint->transform().position().xy(), EndPoint->transform().position().xy()};
}
