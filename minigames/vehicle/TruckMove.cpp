/*
 * Turns button values into wheel joint motors and linear tweens. One motor record is read from
 * entry 2's joint at start; a drive or stop call changes only its speed, then writes it to the
 * joints it finds, so they share the remaining motor settings. The bar's turn is a tween as well,
 * and its angle is clamped in each physics step while flag is set.
 */
#include "minigames/vehicle/TruckMove.h"

#include <algorithm>
#include <cmath>

#include "platform/anim/table_tween.h"

using namespace engine;

namespace {

constexpr double kWheelDegreesPerSecond = 300;
constexpr double kBarDegreesPerSecond = 20;

WheelJoint2D* joint_on(const std::vector<Ref<GameObject>>& list, std::size_t index) {
  if (index >= list.size()) return nullptr;  // a short list has no joint there
  GameObject* object = list[index].get_if_alive();
  return object ? object->get_component<WheelJoint2D>() : nullptr;
}

// An angle in (-180, 180], so a bar a little below level reads as a small negative angle.
float signed_angle(float degrees) {
  // fmod keeps the sign of its input, so both corrections are needed: 350 becomes -10 and -190
  // becomes 170. Without them clamp_bar would throw a bar standing at 350 to its high limit.
  float a = std::fmod(degrees, 360.0f);
  if (a > 180) a -= 360;
  if (a <= -180) a += 360;
  return a;
}

void turn_by(GameObject& object, float turns, double degrees_per_second) {
  table_tween::rotate_by(object, {{"z", turns}, {"speed", degrees_per_second}, {"islocal", true}, {"easetype", "linear"}});
}

}  // namespace

TruckMove::TruckMove() {
  EXPOSE_METHODS(&TruckMove::move_fun, &TruckMove::stop_fun, &TruckMove::rot_top, &TruckMove::rot_stop);
}

void TruckMove::start() {
  if (WheelJoint2D* main = joint_on(listofthings, 2)) motor = main->motor();
}

void TruckMove::drive_joints() {
  for (std::size_t index : {std::size_t{2}, std::size_t{1}})
    if (WheelJoint2D* joint = joint_on(listofthings, index)) joint->set_motor(motor);
  for (std::size_t i = 0; i < listofwheelrot.size(); ++i)
    if (WheelJoint2D* joint = joint_on(listofwheelrot, i)) joint->set_motor(motor);
}

void TruckMove::move_fun(int val) {
  motor.motor_speed = static_cast<float>(val);
  drive_joints();
  const float turns = static_cast<float>(wheel_rev ? -val : val);
  for (const auto& wheel : listofwheel_tween) turn_by(*wheel, turns, kWheelDegreesPerSecond);
}

void TruckMove::stop_fun(int val) {
  motor.motor_speed = static_cast<float>(val);
  drive_joints();
  for (const auto& wheel : listofwheel_tween) table_tween::stop(*wheel);
}

void TruckMove::rot_top(float val) {
  // A second press is ignored until rot_stop clears flag, so turns do not stack.
  if (flag) return;
  flag = true;
  turn_by(*rotbar, val, kBarDegreesPerSecond);
  clamp_bar(-12, 31);
}

void TruckMove::fixed_update() {
  if (flag) clamp_bar(1, 31);
}

void TruckMove::rot_stop() {
  flag = false;
  table_tween::stop(*rotbar);
}

void TruckMove::clamp_bar(float low, float high) {
  Transform& bar = rotbar->transform();
  const Vec3 angles = bar.local_euler_angles();
  bar.set_local_euler_angles({angles.x, angles.y, std::clamp(signed_angle(angles.z), low, high)});
}
