// Scene data of the first generation's "Assembling": the level's truck stands on its lifting stand,
// its part slots empty; the bar on the right offers three of its six parts at a time, the others wait
// below the screen. One world unit is one pixel of a 1920 × 1080 screen.
#include <string>

#include "minigames_gen1/assembling/Assemblin_Panel_OnOff_Items.h"
#include "minigames_gen1/assembling/Assembling_BarHandler.h"
#include "minigames_gen1/assembling/Drag_Assembling.h"
#include "minigames_gen1/assembling/MainCollider_Assembling.h"
#include "platform/core/engine.h"
#include "scenes/child_plan.h"
#include "scenes/first_generation_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec3 kTruckPlace{-300, -100, 0};
constexpr Vec3 kStandPlace{-300, -350, 0};
constexpr Vec3 kBarPlace{650, 0, 0};
constexpr float kPartScale = 100;  // the parts' pictures and colliders are in hundredths of their size
constexpr float kWaitingY = -900;  // below the screen

struct Part {
  const char* name;
  Vec3 on_truck;
};
// Each truck's parts, in the order of its slots and of its bar.
constexpr Part kParts[] = {{"Wheel_Back", {-200, -150, 0}}, {"Wheel_Front", {200, -150, 0}},
                           {"Cabin", {180, 60, 0}},         {"Bucket", {-220, 40, 0}},
                           {"Light", {300, 20, 0}},         {"Ladder", {-20, 120, 0}}};
constexpr int kOffered = 3;
constexpr float kOfferedY[kOffered] = {300, 0, -300};

// A truck: a body whose children are its part slots, shown (alpha 1) once fitted.
GameObject& truck(Engine& e, const std::string& label) {
  GameObject& body = world_picture(e, "Assembling_Truck_" + label, nullptr, kTruckPlace).game_object();
  for (const Part& part : kParts) {
    GameObject& slot = world_picture(e, part.name, &body, part.on_truck, 0).game_object();
    slot.transform().set_local_scale({0.5f, 0.5f, 0.5f});
  }
  return hidden(body);
}

// A bar: six slots, each holding its part; the first three are offered, the rest wait.
GameObject& bar(Engine& e, const std::string& label, GameObject& holder) {
  GameObject& b = e.create_object("Assembling_Bar_" + label, &holder);
  int index = 0;
  for (const Part& part : kParts) {
    const float y = index < kOffered ? kOfferedY[index] : kWaitingY;
    GameObject& slot = world_picture(e, numbered("Part_Slot_", index + 1), &b, {0, y, 0}).game_object();
    GameObject& piece = world_picture(e, part.name, &slot, {}).game_object();
    piece.transform().set_local_scale({kPartScale, kPartScale, 1});
    box(piece, {1.8f, 1.8f}, false);
    if (index < kOffered) piece.add_component<Drag_Assembling>();
    ++index;
  }
  return hidden(b);
}

}  // namespace

void build_first_generation_assembling(Engine& e) {
  auto [rig, canvas, assembling] =
      open_first_generation_scene<Assembling_BarHandler>(e, "Assembling_Controller", "Background_Assembling",
                                                         "Assembling_Truck_Engine");
  GameObject& sounds = *rig.sounds;

  // The truck's collider comes after the controller, whose start it reads.
  GameObject& truck_area = placed_object(e, "Truck_Collider", nullptr, kTruckPlace);
  box(truck_area, {700, 400});
  auto& fitting = truck_area.add_component<MainCollider_Assembling>();

  assembling.Stand = &world_picture(e, "Stand", nullptr, kStandPlace).game_object();
  GameObject& bar_holder = placed_object(e, "Bar_Holder", nullptr, kBarPlace);
  assembling.Bar_Holder = &bar_holder;
  first_generation_trucks(assembling, [&](const std::string& label, bool destruction) -> GameObject& {
    GameObject& standing = truck(e, label);
    (destruction ? assembling.Destruction_Bar_Array : assembling.Construction_Bar_Array)
        .emplace_back(bar(e, label, bar_holder));
    (destruction ? assembling.Destruction_TruckAnimation_Array : assembling.Construction_TruckAnimation_Array)
        .emplace_back(
            hidden(world_picture(e, "Assembling_Truck_Driving_" + label, nullptr, kTruckPlace).game_object()));
    return standing;
  });
  assembling.Hand_Indication = &hidden(art(e, "Hand_Indication", canvas, {500, -150}, {160, 160}).game_object());
  particles(e, "Particle_Trail", bar_holder, 1, true);
  fitting.Tool_Placed_Particles_01 = &particles(e, "Tool_Placed_Particles_01", truck_area, 1, false);
  fitting.Tool_Placed_Particles_02 = &particles(e, "Tool_Placed_Particles_02", truck_area, 1, false);
  fitting.Tool_Placed_Particles_01->game_object().set_active(false);
  fitting.Tool_Placed_Particles_02->game_object().set_active(false);

  // While a panel is open the parts cannot be taken.
  for (GameObject* locked : {rig.exit_panel, rig.no_video_skip, assembling.SureVideo.get(), assembling.NoVideo.get()})
    locked->add_component<Assemblin_Panel_OnOff_Items>();

  first_generation_sounds(e, rig, assembling);
  assembling.Part_Placed_Sound = &sound(e, "Part_Placed_Sound", sounds, 0.6);
  assembling.Lets_Assemble_Sound = &sound(e, "Lets_Assemble_Sound", sounds, 1.8);
  assembling.Drag_the_Part_Sound = &sound(e, "Drag_the_Part_Sound", sounds, 1.8);
  assembling.Lifter_Sound = &sound(e, "Lifter_Sound", sounds, 2);
}

// The child drags each part of the bar onto the truck, the waiting ones as they slide in. A visit
// with no truck (no category chosen) goes home.
ChildPlan first_generation_assembling_plan() {
  ChildPlan plan = {ChildStep::wait(2.5), ChildStep::wait_for("Part_Slot_1", 5)};
  for (int part = 1; part <= static_cast<int>(std::size(kParts)); ++part) {
    plan.push_back(ChildStep::drag(numbered("Part_Slot_", part), "Truck_Collider"));
    plan.push_back(ChildStep::wait(1));
  }
  plan.push_back(ChildStep::wait(15));
  plan.push_back(ChildStep::tap("Home_Button"));
  return plan;
}

}  // namespace scenes
