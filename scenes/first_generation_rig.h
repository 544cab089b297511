#pragma once
// The scene data that the three first-generation mini-game scenes hold the same way: the camera over a
// world of one unit per pixel of a 1920 × 1080 screen, the mission rig's canvas, buttons, panels,
// confetti, sounds and praise pop-up, the controller's frame fields and bindings, the optional video's
// panels where the scene offers one, and small builders for the world's pictures and colliders.
#include <functional>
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
// Opens a first-generation scene: the controller `Game` on its own object `name`, then the camera and
// the rig, which set its frame's fields. Its art goes on the rig's canvas.
template <class Game>
OpenedScene<Game> open_first_generation_scene(engine::Engine& e, const std::string& name,
                                              const std::string& background, const std::string& truck_clip) {
  auto& game = root_object(e, name).add_component<Game>();
  MissionRig rig = first_generation_rig(e, game, background, truck_clip);
  return {rig, *rig.canvas, game};
}

// The trucks of a first-generation scene: nine construction trucks "C00".."C08", then six destruction
// trucks "D00".."D05", each made by build(label, destruction) and kept in the game's array of its category.
using TruckBuilder = std::function<engine::GameObject&(const std::string& label, bool destruction)>;
void first_generation_trucks(FirstGenerationGame& game, const TruckBuilder& build);
// The sounds every first-generation game has: a tool picked up, the engine starting and the rig's truck.
void first_generation_sounds(engine::Engine& e, const MissionRig& rig, FirstGenerationGame& game);

// A picture in the world, at `at` of its parent.
engine::SpriteRenderer& world_picture(engine::Engine& e, const std::string& name, engine::GameObject* parent,
                                      engine::Vec3 at, float alpha = 1);
// A box collider of `size` on the object; a trigger unless said otherwise.
engine::BoxCollider2D& box(engine::GameObject& object, engine::Vec2 size, bool trigger = true);

}  // namespace scenes
