/*
 * Two kinds of behaviour live here: movers that rewrite their own object's transform each frame,
 * and switches that act only when one of their exposed methods is called. The movers that have a
 * speed multiply it by the frame's delta time, so how far they go does not depend on the frame
 * rate.
 */
#include "shell/small_behaviours.h"

#include <cmath>
#include <numbers>

#include "platform/core/facades.h"

using namespace engine;

void shadowScript::update() {
  const Vec3 own = transform().position();
  const Vec3 target = targetPosition->transform().position();
  transform().set_position({target.x, isControl_y ? target.y : own.y, own.z});
}

StopAnimation::StopAnimation() {
  EXPOSE_METHODS(&StopAnimation::stopanimate, &StopAnimation::startanim);
}

void StopAnimation::stopanimate() {
  if (auto* animator = get_component<Animator>()) animator->set_enabled(false);
  if (enableobj) enableobj->set_active(true);
  if (disableobj) disableobj->set_active(false);
}

void StopAnimation::startanim() {
  if (auto* animator = enableobj->get_component<Animator>()) animator->set_enabled(true);
}

void AutoMoveScript::update() {
  const float step = speed * static_cast<float>(Time::delta_time());
  // cos and sin take radians: a rotation of 90 degrees becomes about 1.571, which puts the whole
  // step into y.
  const float angle = transform().rotation_z() * std::numbers::pi_v<float> / 180.0f;
  transform().translate({std::cos(angle) * step, std::sin(angle) * step, 0});
}

void AutoRotateScript::update() { transform().rotate_z(speed * static_cast<float>(Time::delta_time())); }

Animator_OnOff_MainMenu::Animator_OnOff_MainMenu() {
  EXPOSE_METHODS(&Animator_OnOff_MainMenu::Animator_OnOff);
}

void Animator_OnOff_MainMenu::Animator_OnOff() { Animator_OnOff_Obj->set_enabled(false); }
