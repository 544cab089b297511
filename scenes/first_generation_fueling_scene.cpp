// Scene data of the first generation's "Fueling": the level's truck stands left of the middle with
// its fuel lid; the pump on the right holds the nozzle, the gauge's needle and the fuel stream; its
// pedal is a button on the canvas beside the hints. One world unit is one pixel of a 1920 × 1080 screen.
#include <string>

#include "minigames_gen1/fueling/Drag_Fueling.h"
#include "minigames_gen1/fueling/FuelGun_Sorting_OnOff.h"
#include "minigames_gen1/fueling/Fuel_Working.h"
#include "minigames_gen1/fueling/Fueling.h"
#include "minigames_gen1/fueling/MainCollider_Fueling.h"
#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "scenes/child_plan.h"
#include "scenes/first_generation_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec3 kTruckPlace{-200, -150, 0};
constexpr Vec3 kPumpPlace{650, -50, 0};
constexpr Vec3 kNozzleAtPump{-5, -23, 1};
constexpr float kNozzleScale = 75;  // the nozzle's picture and colliders are in 75ths of their size

// A truck with its fuel lid, hidden until the scene shows the level's.
GameObject& truck(Engine& e, const std::string& label) {
  GameObject& root = world_picture(e, "Fueling_Truck_" + label, nullptr, kTruckPlace).game_object();
  GameObject& lid = world_picture(e, "Fuel_Lid", &root, {150, 40, 0}).game_object();
  lid.set_tag("FuelLid");
  box(lid, {160, 160});
  return hidden(root);
}

// The nozzle on the pump, hidden and locked until it is offered; its trigger, 100 units below its
// middle, is where the finger holds it.
GameObject& nozzle(Engine& e, GameObject& pump) {
  GameObject& n = world_picture(e, "Fuel_Nozzle", &pump, kNozzleAtPump).game_object();
  n.transform().set_local_scale({kNozzleScale, kNozzleScale, 1});
  box(n, {1.6f, 1.6f}, false).set_enabled(false);
  n.add_component<Drag_Fueling>().set_enabled(false);
  GameObject& tip = placed_object(e, "FuelCollider", &n, {0, -100 / kNozzleScale, 0});
  box(tip, {0.8f, 0.8f});
  tip.add_component<MainCollider_Fueling>();
  return hidden(n);
}

GameObject& canvas_hint(Engine& e, const std::string& name, GameObject& canvas, Vec3 at) {
  return hidden(art(e, name, canvas, at, {160, 160}).game_object());
}

}  // namespace

void build_first_generation_fueling(Engine& e) {
  auto [rig, canvas, fueling] =
      open_first_generation_scene<Fueling>(e, "Fueling_Controller", "Background_Fueling", "Fueling_Truck_Engine");
  GameObject& sounds = *rig.sounds;
  first_generation_trucks(fueling, [&](const std::string& label, bool) -> GameObject& { return truck(e, label); });

  GameObject& pump_object = world_picture(e, "Fuel_Pump", nullptr, kPumpPlace).game_object();
  auto& pump = pump_object.add_component<Fuel_Working>();
  pump.Fuel_Tool = &nozzle(e, pump_object);
  pump.Filling_Fuel = &hidden(world_picture(e, "Filling_Fuel", &pump_object, {-120, 40, 0}).game_object());
  pump.Needle = &world_picture(e, "Needle", &pump_object, {0, 180, 0}).game_object();
  pump.Needle->transform().set_local_euler_angles({0, 0, 40});
  pump.Simple_Truck = &world_picture(e, "Simple_Truck", nullptr, {-200, -300, 0}).game_object();
  pump.Animation_Truck = &hidden(world_picture(e, "Animation_Truck", nullptr, {-200, -300, 0}).game_object());
  fueling.Puff_Particles = &particles(e, "Puff_Particles", pump_object, 0.5, false);
  fueling.Needle_Particles = &particles(e, "Needle_Particles", *pump.Needle, 0.5, false);

  Button& pedal = button(e, "Fuel_Pedal_Button", canvas, {650, -420}, {220, 140});
  pedal.set_enabled(false);
  pedal.game_object().add_component<Animator>().set_controller(one_shot_states("Pedal", {"Pedal_Animation"}, 0.4));
  on_tap(pedal, fueling, "Fuel_Pedal_Button_Func");
  pump.Fuel_Pedal_Button = &pedal.game_object();
  pump.Fuel_Indication = &canvas_hint(e, "Fuel_Indication", canvas, {650, 80});
  pump.Fuel_Pedal_Indication = &canvas_hint(e, "Fuel_Pedal_Indication", canvas, {650, -280});
  pump.Mouse_Down_Indication = &canvas_hint(e, "Mouse_Down_Indication", canvas, {0, -100});
  pump.First_Time_Indication = &canvas_hint(e, "First_Time_Indication", canvas, {400, 0});

  // While a panel is open the nozzle cannot be taken.
  for (GameObject* locked : {rig.exit_panel, rig.no_video_skip})
    locked->add_component<FuelGun_Sorting_OnOff>().Collider_Array = {pump.Fuel_Tool->get_component<BoxCollider2D>()};

  first_generation_sounds(e, rig, fueling);
  fueling.Wrong_Sound = &sound(e, "Wrong_Sound", sounds, 0.6);
  fueling.Too_Placed_Sound = &sound(e, "Too_Placed_Sound", sounds, 0.8);
  fueling.Tap_On_Pump_Sound = &sound(e, "Tap_On_Pump_Sound", sounds, 1.6);
  fueling.Fuel_Button_Sound = &sound(e, "Fuel_Button_Sound", sounds, 0.4);
  fueling.Fuel_Needle_Sound = &sound(e, "Fuel_Needle_Sound", sounds, 0.6);
  fueling.Move_Sound = &sound(e, "Move_Sound", sounds, 1);
  fueling.Kids_Happy_Sound = &sound(e, "Kids_Happy_Sound", sounds, 2);
}

// The child drags the nozzle until its mouth is over the truck's fuel lid and taps the pump's pedal
// three times, each time the needle has turned. A visit with no truck (no category chosen) goes home.
ChildPlan first_generation_fueling_plan() {
  ChildPlan plan = {ChildStep::wait_for("Fuel_Nozzle", 10), ChildStep::wait(0.5),
                    ChildStep::drag_onto("Fuel_Nozzle", "FuelCollider", "Fuel_Lid"), ChildStep::wait(1)};
  for (int tap = 0; tap < Fueling::kPedalTaps; ++tap) {
    plan.push_back(ChildStep::tap("Fuel_Pedal_Button"));
    plan.push_back(ChildStep::wait(1));
  }
  plan.push_back(ChildStep::wait(12));
  plan.push_back(ChildStep::tap("Home_Button"));
  return plan;
}

}  // namespace scenes
