#include "minigames/ropes/RopeBridge.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "minigames/tools/DragScript.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/shape_colliders_2d.h"

using namespace engine;

namespace {

constexpr verlet::RopeMotion kMotion{1, 1};
constexpr int kSortingOrder = 500;

float fraction(double rate) { return static_cast<float>(std::clamp(Time::delta_time() * rate, 0.0, 1.0)); }

}  // namespace

RopeBridge::RopeBridge() : RopeBase(kMotion, 0.1f, 0) {}

void RopeBridge::start() { start_routine(build_routine()); }

Routine RopeBridge::build_routine() {
  lineRenderer = get_component<LineRenderer>();
  lineRenderer->set_sorting_order(kSortingOrder);
  build_points(StartPoint->transform().position().xy());
  if (isCrane) segmentLength = kCraneCablePoints;  // the list keeps every point built
  co_return;
}

verlet::Pins RopeBridge::pins() const {
  return {StartPoint->transform().position().xy(), EndPoint->transform().position().xy()};
}

void RopeBridge::update() {
  if (ropeSegments.empty()) return;
  if (isCrane) draw_trailing();
  else draw();
  if (hookImg) move_hook();
}

void RopeBridge::draw_trailing() {
  LineRenderer& line = *lineRenderer;
  std::vector<Vec3>& simulated = drawn_points();
  const int count = static_cast<int>(simulated.size());
  if (line.position_count() != count) line.set_position_count(count);
  const float t = fraction(ropeSpeed);
  for (int i = 0; i < count; ++i) {
    const Vec3 now = line.positions()[static_cast<std::size_t>(i)];
    Vec3& next = simulated[static_cast<std::size_t>(i)];
    next = now + (next - now) * t;
  }
  line.assign_positions(simulated);
}

void RopeBridge::move_hook() {
  LineRenderer& line = *lineRenderer;
  const int last = line.position_count() - 1;
  if (last < 0) return;
  Transform& hook = hookImg->transform();
  if (isHookDrag) {
    line.set_position(last, hook.position());
    return;
  }
  const Vec3 end = line.world_position(last);
  const Vec3 here = hook.position();
  const Vec2 goal{end.x + hookOffsetValue.x, end.y + hookOffsetValue.y};
  const float t = fraction(hookSpeed);
  hook.set_position({here.x + (goal.x - here.x) * t, here.y + (goal.y - here.y) * t, 0});
  // The angle is the cable end's direction from the world origin.
  const float angle = std::atan2(end.y, end.x) * 180.0f / std::numbers::pi_v<float>;
  hook.set_euler_angles({0, 0, angle - 90 + rotOffset});
}

Routine RopeBridge::hookedTheTruck() {
  isHookDrag = true;
  Transform& hook = hookImg->transform();
  tween::local_move(hook, {-11.72f, -4.85f, 0}, 0.5);
  tween::local_rotate(hook, {0, 0, -32.2f}, 0.5);
  co_await wait_seconds(1);
  if (DragScript* tool = Objects::find_object_of_type<DragScript>()) {
    if (CircleCollider2D* hole = tool->digHole.get_if_alive()) hole->set_is_trigger(false);
    tool->isHooked = true;
  }
  tween::local_move(hook, isBurntTruck ? Vec3{-11.91f, 2.05f, 0} : Vec3{-13, 5.19f, 0}, 2);
  co_await wait_seconds(4);
  hookImg->set_sibling_index(0);
}
