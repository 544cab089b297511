#pragma once
// The physics of the road-roller scene, as scene data: a roller's body with two drum wheels held by
// motorised wheel joints and the trigger at its front that meets the heaps and blockages; the heaps'
// colliders; the blockages; the ground they roll on. Positions are local to the parent, in scene units.
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"

namespace road_roller_rig {

// Sizes of one roller, in scene units.
struct RollerShape {
  engine::Vec2 body{420, 140};  // the body's box, its centre at the holder's origin
  float drum_radius = 60;
  float drum_spacing = 280;     // between the two drums' centres
  float contact_reach = 230;    // from the holder's origin to the front trigger's centre
  float max_motor_torque = 2e6f;
};

struct Roller {
  engine::GameObject* rear_drum = nullptr;   // each drum carries the wheel joint that holds it to the body
  engine::GameObject* front_drum = nullptr;
  engine::GameObject* contact = nullptr;     // the trigger ahead of the front drum
};

// Makes `holder` a roller facing `facing` (-1: it drives to the left, +1: to the right). Each drum's
// joint sits on the drum and names the body as its connected body, so a negative motor speed rolls the
// roller to the left and a positive one to the right. The motors start at speed 0.
Roller make_roller(engine::Engine& e, engine::GameObject& holder, const std::string& name, float facing,
                   const RollerShape& shape = {});

// A heap's colliders: a polygon trigger over the heap's picture on `heap`, and under it the trigger
// "Sand_Collider_Inner_0<n>" that the rollers react to.
void make_heap_colliders(engine::Engine& e, engine::GameObject& heap, int n, engine::Vec2 size);

// A trigger post that stops a roller ("LeftSide Roller Blockage", "RightSide Roller Blockage").
engine::GameObject& make_blockage(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                  engine::Vec2 at);

// The ground: a solid strip whose top is at `top_y`.
engine::GameObject& make_ground(engine::Engine& e, engine::GameObject& parent, float top_y, float width);

}  // namespace road_roller_rig
