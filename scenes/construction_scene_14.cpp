// Scene data of "Construction Scene 14": the park beside the finished building, with its ramp, its
// grass to roll out, its plants and the parade of ten vehicles waiting off the left edge, and the
// balloons that the child may pop at any time.
#include "missions/construction/Construction_Scene_14.h"
#include "platform/core/engine.h"
#include "scenes/mission_rig.h"
#include "scenes/scene_kit.h"

namespace scenes {

using namespace engine;

namespace {

// Each count must match the loop that builds its objects and the length of the array that loop
// fills, so changing one resizes both.
constexpr int kPlants = 6;
constexpr int kVehicles = 10;
constexpr int kBalloons = 4;
constexpr int kBursts = 3;
constexpr float kParadeY = -380;

// The balloons float by the tap button; each pops its particles when pressed.
void balloons(Engine& e, GameObject& root, Construction_Scene_14& park) {
  // Counting from 1 puts the four balloons at x = -600, -450, -300 and -150.
  for (int n = 1; n <= kBalloons; ++n) {
    Button& balloon = button(e, numbered("Balloon_", n), root, {-750.0f + 150 * n, 300}, {120, 160});
    particles(e, numbered("Balloon_Pop_Particles_", n), balloon.game_object(), 0.6, false);
    // Every balloon shares one handler bound by its name as text, so renaming the method means
    // changing this string too.
    on_tap(balloon, park, "Bubbles_Button_Func");
  }
}

}  // namespace

// Builds the frame first, because the later steps need its scene holder, canvas and sounds, then
// hangs the park's objects on it and stores a reference to each in the mission component.
void build_construction_scene_14(Engine& e) {
  MissionRig rig = build_park_rig(e, "Background_Park");
  GameObject& root = *rig.scene_holder;
  auto& park = e.create_object("Construction_Scene_14").add_component<Construction_Scene_14>();
  park.Scene_Holder = rig.scene_holder;
  park.Exit_Panel = rig.exit_panel;
  on_tap(*rig.home_button->get_component<Button>(), park, "Home_Button_Clicked");

  park.Ramp = &scaled_art(e, "Ramp", root, {-200, -300}, {900, 120}, {0, 0.9f});
  park.Grass_Roller_Layer = &filled_art(e, "Grass_Roller_Layer", root, {0, -420}, {1920, 200},
                                         Image::FillMethod::Horizontal).game_object();
  park.Grass_Particles = &burst(e, "Grass_Particles", root, {0, -400});
  // One pass fills both plant arrays, so the same index in each means the same plant. The plants
  // stand at x = -800, -520 and so on to 600. Their scale starts at zero, so they stay unseen
  // until something grows them.
  for (int n = 1; n <= kPlants; ++n) {
    GameObject& plant = scaled_art(e, numbered("Plant_", n), root, {-800.0f + 280 * (n - 1), -250}, {160, 220}, {0, 0});
    park.Plants_Array.emplace_back(plant);
    park.Plant_Particles_Array.emplace_back(particles(e, numbered("Plant_Particles_", n), plant, 0.8, false));
  }
  // All ten vehicles wait on the same spot. With a width of 360 around x = -1300 they reach to
  // -1120, still outside the left edge of a 1920 wide view at -960.
  for (int n = 1; n <= kVehicles; ++n)
    park.Vehicles_Array.emplace_back(art(e, numbered("Parade_Vehicle_", n), root, {-1300, kParadeY}, {360, 220}).game_object());
  for (int n = 1; n <= kBursts; ++n)
    park.Hit_Particles_Array.emplace_back(burst(e, numbered("Hit_Particles_", n), root, {-600.0f + 600 * (n - 1), 200}));
  park.End_Particles_01 = &burst(e, "End_Particles_01", root, {0, 300});
  park.End_Particles_02 = &burst(e, "End_Particles_02", root, {0, 300});
  balloons(e, root, park);

  // The button hangs on the canvas and not on the scene holder. Its hand is its child, so hiding
  // the button hides the hand as well.
  Button& tap = button(e, "DropSide_Holder", *rig.canvas, {700, -350}, {260, 260});
  on_tap(tap, park, "DropSide_Button_Func");
  park.DropSide_Holder = &tap.game_object();
  park.Hand_Indication = &hidden(art(e, "Hand_Indication", tap.game_object(), {40, 40}, {160, 160}).game_object());

  GameObject& sounds = *rig.sounds;
  park.Move_Sound = &sound(e, "Move_Sound", sounds, 0.5);
  park.Truck_Sound = &sound(e, "Truck_Sound", sounds, 2.0, true);
  park.Kids_Happy_Sound = &sound(e, "Kids_Happy_Sound", sounds, 3);
  park.Balloon_Pop_Sound = &sound(e, "Balloon_Pop_Sound", sounds, 0.4);
  park.Tap_To_Start_Sound = &sound(e, "Tap_To_Start_Sound", sounds, 2.2);
  park.Task_Completetion_Sound = sound_list(e, "Task_Completetion_Sound_", 4, sounds, 1.2);
  park.Button_Sound = sound_list(e, "Button_Sound_", 2, sounds, 0.3);
}

}  // namespace scenes
