#pragma once
// The scene data that the three first-generation mini-game scenes hold the same way: the camera over a
// world of one unit per pixel of a 1920 × 1080 screen, the mission rig's canvas, buttons, panels,
// confetti, sounds and praise pop-up, the controller's frame fields and bindings, the optional video's
// panels where the scene offers one, and small builders for the world's pictures and colliders.
#include <string>

#include "platform/core/game_object.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/shape_colliders_2d.h"
#include "scenes/mission_rig.h"

class FirstGenerationGame;

namespace scenes {

// The camera and the rig, with the frame's fields of `game` set and its buttons bound.
MissionRig first_generation_rig(engine::Engine& e, FirstGenerationGame& game, const std::string& background,
                                const std::string& truck_clip);

// A picture in the world, at `at` of its parent.
engine::SpriteRenderer& world_picture(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                                      engine::Vec3 at, float alpha = 1);
// A box collider of `size` on the object; a trigger unless said otherwise.
engine::BoxCollider2D& box(engine::GameObject& object, engine::Vec2 size, bool trigger = true);

}  // namespace scenes
