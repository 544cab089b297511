/*
 * Moves or turns one bone per frame in one of three ways; crane mode is tested first and needs no
 * target.
 */
#include "minigames/ropes/boneRopeEffect.h"

#include <algorithm>

#include "minigames/ropes/look_at.h"
#include "platform/core/facades.h"

using namespace engine;

void boneRopeEffect::update() {
  Transform& t = transform();
  // Capped at 1 so a long frame cannot overshoot: at speed 5, 0.1 s closes half the gap.
  const float follow = static_cast<float>(std::clamp(Time::delta_time() * followSpeed_y, 0.0, 1.0));
  if (isCrane) {
    const Vec3 here = t.position();
    const Vec3 goal{here.x + offset_Xvalue, here.y + offset_Yvalue, 0};
    t.set_position(here + (goal - here) * follow);
    return;
  }
  GameObject* followed = target.get_if_alive();
  if (!followed) return;  // the chain's last bone follows nothing
  const Vec3 goal = followed->transform().position();
  if (isFixedPoint) {
    look_at(t, {t.position().x, t.position().y, goal.z});
    return;
  }
  Vec3 here = t.position();
  // x snaps to the target plus its offset; only y eases.
  here = {goal.x + offset_Xvalue, here.y, 0};
  here = here + (Vec3{here.x, goal.y, 0} - here) * follow;
  t.set_position(here);
  look_at(t, goal);
}
