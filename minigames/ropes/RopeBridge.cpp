/*
 * Simulates a rope held at both ends, draws it and sends fuel along it. Each frame draws the
 * points, smoothed for a crane, then moves the hook and puts the visible blob on its carrier.
 * moveTheParticle walks the carrier along the drawn line and takes a portion from FuelScene;
 * deliver_portion raises the gauges and either enables the pump again or, after the third portion,
 * leads to finish_fueling, which closes the tank.
 */
#include "minigames/ropes/RopeBridge.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "minigames/fueling/FuelScene.h"
#include "minigames/fueling/TruckItems.h"
#include "minigames/ropes/look_at.h"
#include "minigames/tools/DragScript.h"
#include "minigames/tools/scene_partners.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/image.h"

using namespace engine;

namespace {

constexpr verlet::RopeMotion kMotion{1, 1};
constexpr int kSortingOrder = 500;
constexpr double kHopSeconds = 0.025;
constexpr double kPortionFillSeconds = 0.7;
constexpr double kBarAfterTankSeconds = 0.3;
constexpr float kPortionFill[] = {0.33f, 0.66f, 1.0f};  // the tank after portions 1, 2 and 3

// The share of the remaining way to cover this frame. A rate of 5 over 0.02 s gives 0.1; over a
// long frame of 0.5 s it would be 2.5 and is held at 1, so the follower lands on its goal and does
// not overshoot.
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
  follow_carrier();
}

void RopeBridge::follow_carrier() {
  Image* carrier = carrier_image_.of(fuelParticle);
  // The carrier's enabled image is the switch for the whole blob: moveTheParticle turns it on and
  // disableFuelParticle turns it off.
  if (!carrier || !carrier->enabled()) return;
  GameObject& blob = *actualParticle;
  if (Image* blob_image = blob_image_.of(actualParticle)) blob_image->set_enabled(true);
  blob.transform().set_position(fuelParticle->transform().position());
  // The carrier's x angle becomes the flat blob's z angle. fmod keeps the sign, so -30 needs the
  // added turn to become 330.
  float pitch = std::fmod(fuelParticle->transform().euler_angles().x, 360.0f);
  if (pitch < 0) pitch += 360;
  blob.transform().set_euler_angles({0, 0, pitch});
}

void RopeBridge::draw_trailing() {
  LineRenderer& line = *lineRenderer;
  std::vector<Vec3>& simulated = drawn_points();
  const int count = static_cast<int>(simulated.size());
  // The count is matched first because the loop reads the line's old position for every index.
  if (line.position_count() != count) line.set_position_count(count);
  const float t = fraction(ropeSpeed);
  for (int i = 0; i < count; ++i) {
    const Vec3 now = line.positions()[static_cast<std::size_t>(i)];
    Vec3& next = simulated[static_cast<std::size_t>(i)];
    // Moves each drawn point part of the way to its simulated place: from 2 towards 3 with t = 0.1
    // it is drawn at 2.1. Only the drawing buffer is overwritten, so the physics points are not
    // affected.
    next = now + (next - now) * t;
  }
  line.assign_positions(simulated);
}

void RopeBridge::move_hook() {
  LineRenderer& line = *lineRenderer;
  const int last = line.position_count() - 1;
  if (last < 0) return;
  Transform& hook = hookImg->transform();
  // While the hook is dragged the cable's end follows the hook; otherwise the hook eases towards
  // the cable's end. This must come after the drawing, which would overwrite the end point set
  // here.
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
  // For a cable end at (0, 5) the direction is 90 degrees, so the hook's angle is just rotOffset.
  hook.set_euler_angles({0, 0, angle - 90 + rotOffset});
}

Routine RopeBridge::hookedTheTruck() {
  // Set before the tweens, so that update pulls the cable after the hook and does not move the
  // hook against them.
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

Routine RopeBridge::moveTheParticle() {
  GameObject& carrier = *fuelParticle;
  if (Image* image = carrier_image_.of(fuelParticle)) image->set_enabled(true);
  tween::scale(actualParticle->transform(), actualPArticleSize, 0.5);
  const int points = lineRenderer ? lineRenderer->position_count() : 0;
  // Stops one point short of the end. With 35 drawn points it visits 0 to 33, at least 0.85 s of
  // travel. With no line there are no hops and the delivery follows at once.
  for (int i = 0; i + 1 < points; ++i) {
    const Vec3 point = lineRenderer->world_position(i);
    look_at(carrier.transform(), point);
    tween::move(carrier.transform(), point, kHopSeconds);
    co_await wait_seconds(kHopSeconds);
  }
  tween::scale(actualParticle->transform(), 0.0f, 0.25);
  // The portion is the pump stroke that sent this blob, counted by the controller when the pump's
  // path ended; the gauge only shows it, so a short hose cannot outrun the gauge's drop.
  FuelScene* fueling = Objects::find_object_of_type<FuelScene>();
  const int portion = fueling ? fueling->take_fuel_portion() : 0;
  if (portion > 0) co_await deliver_portion(portion);
}

Routine RopeBridge::deliver_portion(int portion) {
  FuelScene* fueling = Objects::find_object_of_type<FuelScene>();
  TruckItems* tank = Objects::find_object_of_type<TruckItems>();
  if (!fueling || !tank) co_return;
  // The portion must be 1 to 3; the caller has already dropped 0.
  const float fill = kPortionFill[portion - 1];
  fueling->MeterNeedle->restart_by_id("step_" + std::to_string(portion));
  tween::fill(*tank->fuelFillAmount, fill, kPortionFillSeconds);
  co_await wait_seconds(kBarAfterTankSeconds);  // the run ends with the scene, the controller with it
  Image& bar = *fueling->progressBar->get_component<Image>();
  TweenHandle bar_fill = tween::fill(bar, fill, kPortionFillSeconds);
  // After portions 1 and 2 the pump is enabled 0.3 s after arrival, while the gauges are still
  // rising. The third waits for the bar to be full, about 1 s after arrival, before the fueling
  // ends.
  if (portion < 3) {
    fueling->enablePushBtn();
    co_return;
  }
  Ref<RopeBridge> self = this;
  bar_fill.on_complete([self] {
    if (self) self->finish_fueling();
  });
}

// The nozzle goes back to its tray and the tank closes.
void RopeBridge::finish_fueling() {
  TruckItems* tank = Objects::find_object_of_type<TruckItems>();
  if (!tank) return;
  if (GameObject* nozzle = tank->FuelNozel.get_if_alive()) {
    // The nozzle is lifted out to become a sibling of its parent's parent; if a level is missing
    // it ends up with no parent. This is done before it is sent to its default position.
    GameObject* holder = nozzle->parent() ? nozzle->parent()->parent() : nullptr;
    nozzle->set_parent(holder ? holder->parent() : nullptr, true);
    if (Component* item = component_with<DraggableItemPartner>(*nozzle))
      dynamic_cast<DraggableItemPartner&>(*item).GoBackToDefaultPos();
  }
  // The flag is set first, so the steps that closeTankCap starts already see a full tank.
  tank->isTankFill = true;
  tank->closeTankCap();
}

void RopeBridge::disableFuelParticle() {
  // Both images go off: with the carrier left on, follow_carrier would show the blob again at the
  // next update.
  if (Image* carrier = carrier_image_.of(fuelParticle)) carrier->set_enabled(false);
  if (Image* blob = blob_image_.of(actualParticle)) blob->set_enabled(false);
}
