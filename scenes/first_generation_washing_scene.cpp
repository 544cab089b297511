// Scene data of the first generation's "Washing": the level's truck stands left of the middle, dirty;
// the tool bar on the right holds the water and the shampoo handles; the two rollers wait off to the
// left of the truck. The bars, hints and buttons are on the canvas. One world unit is one pixel of a
// 1920 × 1080 screen; the camera keeps the height in view, so a narrower screen loses the sides. What
// the child picks up or taps stays within 675 units of the middle, the half width a 5:4 screen shows.
#include <string>

#include "minigames_gen1/washing/Drag_Washing.h"
#include "minigames_gen1/washing/MainCollider_Washing.h"
#include "minigames_gen1/washing/Washing.h"
#include "minigames_gen1/washing/Washing_Working.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "scenes/child_plan.h"
#include "scenes/first_generation_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec3 kTruckPlace{-250, -150, 0};
constexpr Vec3 kToolBarPlace{560, -50, 0};
constexpr int kSpots = 4;
constexpr float kHandleScale = 100;  // the handles' pictures and colliders are in hundredths of their size

// A roller left of the truck, hidden until the scene sets it up: its picture takes the taps on its
// button, its collider sweeps the spots. The first roller's button opens when it is ready; the
// second's is open, and the stored roller keys keep its taps in turn.
GameObject& roller(Engine& e, int number, GameObject& truck, float x, Washing& washing) {
  GameObject& r = world_picture(e, numbered("Shampoo_Roller_", number), &truck, {x, 0, 0}).game_object();
  box(r, {120, 320}, false);
  Button& tap = r.add_component<Button>();
  tap.set_enabled(number == 2);
  on_tap(tap, washing, "Roller_Button", number);
  GameObject& sweep = e.create_object(numbered("Roller Collider ", number), &r);
  box(sweep, {60, 300});
  sweep.add_component<MainCollider_Washing>();
  return hidden(r);
}

// Spots over the truck's body: their pictures off, their colliders on, tagged for the stage that
// shows them.
std::vector<Ref<GameObject>> spots(Engine& e, const std::string& stem, GameObject& body, float y, const char* tag) {
  std::vector<Ref<GameObject>> list;
  for (int i = 0; i < kSpots; ++i) {
    SpriteRenderer& spot = world_picture(e, numbered(stem, i + 1), &body, {-180.0f + 120 * i, y, 0});
    spot.set_enabled(false);
    spot.game_object().set_tag(tag);
    box(spot.game_object(), {70, 70}, false);
    list.emplace_back(spot.game_object());
  }
  return list;
}

// One truck: child 0 the standing picture with its dirt, water sheet, body collider and spots, child
// 1 the driving picture, then the two rollers.
GameObject& truck(Engine& e, const std::string& label, Washing& washing, GameObject& water_tool,
                  GameObject& shampoo_tool) {
  GameObject& root = placed_object(e, "Washing_Truck_" + label, nullptr, kTruckPlace);
  auto& holder = root.add_component<Washing_Working>();
  // A tap on the standing truck lets the water run over it by itself.
  GameObject& standing = world_picture(e, "Truck_Standing_" + label, &root, {}).game_object();
  on_tap(standing.add_component<Button>(), holder, "Move_WaterLayer");
  holder.Dirt_Layer = &world_picture(e, "Dirt_Layer", &standing, {0, 20, 0}).game_object();
  holder.Water_Layer = &world_picture(e, "Water_Layer", &standing, {16.5f, 2150, 0}).game_object();
  box(e.create_object("MainCollider", &standing), {560, 260});
  holder.Bubbles_Array = spots(e, "Bubble_Spot_", standing, 60, "Bubbles");
  holder.Shampoo_Array = spots(e, "Foam_Spot_", standing, -40, "Shampoo");
  holder.Shampoo_Counter = kSpots;
  hidden(world_picture(e, "Truck_Driving_" + label, &root, {}).game_object());
  holder.Shampoo_Roller_01 = &roller(e, 1, root, -430, washing);
  holder.Shampoo_Roller_02 = &roller(e, 2, root, -470, washing);
  holder.Water_Tool = &water_tool;
  holder.Shampoo_Tool = &shampoo_tool;
  return hidden(root);
}

// A handle in its slot on the tool bar: child 0 its spray, child 1 its collider, which the handle
// carries 100 units below its middle, where the finger is.
GameObject& handle(Engine& e, const std::string& slot_name, const std::string& name, const std::string& spray,
                   const std::string& collider, GameObject& bar, float y) {
  GameObject& slot = world_picture(e, slot_name, &bar, {0, y, 0}).game_object();
  GameObject& h = world_picture(e, name, &slot, {}).game_object();
  h.transform().set_local_scale({kHandleScale, kHandleScale, 1});
  box(h, {1.4f, 1.4f}, false);
  h.add_component<Drag_Washing>();
  particles(e, spray, h, 1, true).game_object().set_active(false);
  GameObject& tip = placed_object(e, collider, &h, {0, -1, 0});
  box(tip, {0.6f, 0.6f});
  tip.add_component<MainCollider_Washing>();
  return hidden(h);
}

GameObject& progress_bar(Engine& e, GameObject& canvas, int number, Ref<GameObject>& holder, Ref<GameObject>& bar) {
  GameObject& frame = art(e, numbered("WorkingShow_Filling_BarHolder_", number), canvas, {0, 440}, {700, 70}).game_object();
  bar = &filled_art(e, numbered("WorkingShow_Filling_Bar_", number), frame, {0, 0}, {660, 50},
                    Image::FillMethod::Horizontal).game_object();
  holder = &frame;
  return hidden(frame);
}

GameObject& hint(Engine& e, const std::string& name, GameObject& canvas, Vec3 at) {
  GameObject& hand = art(e, name, canvas, at, {160, 160}).game_object();
  hand.add_component<Animator>().set_controller(one_shot_states(name, {name}, 1.5));
  return hidden(hand);
}

}  // namespace

void build_first_generation_washing(Engine& e) {
  auto [rig, canvas, washing] =
      open_first_generation_scene<Washing>(e, "Washing_Controller", "Background_Washing", "Washing_Truck_Engine");
  GameObject& sounds = *rig.sounds;

  GameObject& tool_bar = placed_object(e, "Washing_Bar", nullptr, kToolBarPlace);
  washing.Washing_Bar = &tool_bar;
  GameObject& water = handle(e, "Water_Tool_Slot", "WaterPipe Handle", "Water_Spray", "WaterGunCollider", tool_bar, 150);
  GameObject& shampoo =
      handle(e, "Shampoo_Tool_Slot", "Shampoo Handle", "Shampoo_Foam", "ShampooCollider", tool_bar, -150);
  first_generation_trucks(washing, [&](const std::string& label, bool) -> GameObject& {
    return truck(e, label, washing, water, shampoo);
  });

  progress_bar(e, canvas, 1, washing.WorkingShow_Filling_BarHolder_01, washing.WorkingShow_Filling_Bar_01);
  progress_bar(e, canvas, 2, washing.WorkingShow_Filling_BarHolder_02, washing.WorkingShow_Filling_Bar_02);
  washing.Bar_Holder = &ui_element(e, "Bar_Holder", canvas, {0, 440}, {10, 10});
  washing.Water_HandIndication = &hint(e, "Water_HandIndication", canvas, {600, 100});
  washing.Shampoo_HandIndication = &hint(e, "Shampoo_HandIndication", canvas, {600, -200});
  GameObject& roller_hints = placed_object(e, "Roller_Hints", nullptr, {-620, 250, 0});
  washing.Roller_Ind_01 = &hidden(world_picture(e, "Roller_Ind_01", &roller_hints, {}).game_object());
  washing.Roller_Ind_02 = &hidden(world_picture(e, "Roller_Ind_02", &roller_hints, {}).game_object());
  washing.Tool_Completetion_Particles_01 = &particles(e, "Tool_Completetion_Particles_01", tool_bar, 1.5, false);
  washing.Tool_Completetion_Particles_02 = &particles(e, "Tool_Completetion_Particles_02", tool_bar, 1.5, false);
  GameObject& foam = placed_object(e, "Roller_Foam", nullptr, kTruckPlace);
  washing.Roller_Bubbles_01 = &particles(e, "Roller_Bubbles_01", foam, 1, true);
  washing.Roller_Bubbles_02 = &particles(e, "Roller_Bubbles_02", foam, 1, true);
  for (const Ref<ParticleSystem>* hidden_first :
       {&washing.Tool_Completetion_Particles_01, &washing.Tool_Completetion_Particles_02, &washing.Roller_Bubbles_01,
        &washing.Roller_Bubbles_02})
    (*hidden_first)->game_object().set_active(false);

  first_generation_sounds(e, rig, washing);
  washing.Wrong_Sound = &sound(e, "Wrong_Sound", sounds, 0.6);
  washing.Water_Pipe_Sound = &sound(e, "Water_Pipe_Sound", sounds, 2, true);
  washing.Roller_Sound = &sound(e, "Roller_Sound", sounds, 2, true);
  for (int i = 0; i < 3; ++i)
    washing.Task_Completetion_Sound.emplace_back(sound(e, numbered("Task_Completetion_Sound_", i), sounds, 1.2));
  washing.Time_To_Wash_Vehicle_Sound = &sound(e, "Time_To_Wash_Vehicle_Sound", sounds, 2);
  washing.Keep_Vehicle_Clean_Sound = &sound(e, "Keep_Vehicle_Clean_Sound", sounds, 2);
}

}  // namespace scenes

namespace scenes {

// The child sprays the truck with the water handle until the dirt is gone, rubs the shampoo handle
// over the bubble spots from the nearest on (aiming each handle's working end, which keeps its own
// distance from the finger on each screen), and taps the two rollers in turn. A visit with no truck
// to wash (no category chosen) goes home.
ChildPlan first_generation_washing_plan() {
  ChildPlan plan = {ChildStep::wait_for("WaterPipe Handle", 10), ChildStep::wait(0.5)};
  for (int spray = 0; spray < 10; ++spray) {
    plan.push_back(ChildStep::drag_onto("WaterPipe Handle", "WaterGunCollider", "MainCollider"));
    plan.push_back(ChildStep::wait(0.3));
  }
  plan.push_back(ChildStep::wait(1));
  for (int spot = 4; spot >= 1; --spot) {
    plan.push_back(ChildStep::drag_onto("Shampoo Handle", "ShampooCollider", numbered("Bubble_Spot_", spot)));
    plan.push_back(ChildStep::wait(0.3));
  }
  // A wait counts from the start of the drag before it, which lasts about 1.8 s at the scene's speed.
  for (const ChildStep& step : {ChildStep::wait(3), ChildStep::tap("Shampoo_Roller_01"), ChildStep::wait(5.5),
                                ChildStep::tap("Shampoo_Roller_02"), ChildStep::wait(12), ChildStep::tap("Home_Button")})
    plan.push_back(step);
  return plan;
}

}  // namespace scenes
