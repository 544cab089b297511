/*
 * Creates one falling stone from a template, places and sizes it, and then hands it to the
 * physics.
 */
#include "missions/destruction/stones.h"

#include "missions/mission_steps.h"
#include "platform/core/facades.h"
#include "platform/physics/rigid_body_2d.h"

using namespace engine;

namespace destruction_stones {

GameObject& spawn(const std::string& stone_template, GameObject& parent, Vec3 position, float min_scale,
                  float max_scale, std::string name) {
  GameObject* stone = Objects::instantiate(stone_template, &parent);
  stone->transform().set_euler_angles({0, 0, 0});
  stone->transform().set_local_position(position);
  const float s = RandomRange::range(min_scale, max_scale);
  stone->transform().set_local_scale({s, s, 1});
  // Simulation is switched on after placing and scaling. A template without a rigid body makes
  // this throw.
  mission_steps::component_of<RigidBody2D>(*stone).set_simulated(true);
  stone->set_name(std::move(name));
  return *stone;
}

}  // namespace destruction_stones
