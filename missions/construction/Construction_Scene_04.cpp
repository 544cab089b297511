/*
 * Each tap digs one hole and a chain of callbacks does the rest. TrenchDigger_Button_Func raises
 * the counter and calls dig_hole, whose back-and-forth tween runs hole_done when it ends, and that
 * either drives to the next stop or starts the finale. Meanwhile Sand_Dirt_Part_Show uncovers the
 * dirt clumps on its own clock. Holes are numbered from 1, while the counter's stages and the
 * lists start from 0. choose_next_scene settles where the level goes afterwards.
 */
#include "missions/construction/Construction_Scene_04.h"

#include "missions/construction/level_list.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

constexpr int kHoles = 4;

// Counting from the entry's -800, each stop lies 335 further on: -465, -130, 205. Three stops
// serve four holes, because the first is dug where the entry ends.
constexpr float kStops[] = {-465, -130, 205};  // after stages 1, 2, ...

// The scene's frame values.
const ConstructionFrame kFrame = {
    .scene = 4, .tap_handler = "TrenchDigger_Button_Func", .truck = 3, .counter_start = -1,
    .entry = {-800, 4}, .stops = {kStops, 3}, .exit = {1300, 3.5},
    .unlock = LevelUnlock{3, 2}, .next_scene = "Washing"};

}  // namespace

Construction_Scene_04::Construction_Scene_04()
    : Registered(kFrame, {TrenchDigger_Holder, TrenchDigger_Static, TrenchDigger_Animation}) {
  EXPOSE_METHODS(&Construction_Scene_04::TrenchDigger_Button_Func);
  REQUIRE_FIELDS(Rotating_Part_Static, Sand_Cloud, Moving_Part_Animation, Moving_Part_Animation_Dummy,
                 Tap_To_Dig_Hole_Sound, Truck_StoneCrush_Sound);
  require_list("Sand_Hole_Array", Sand_Hole_Array, kHoles);
  require_list("Sand_Smoke_Particles", Sand_Smoke_Particles, kHoles);
  REQUIRE_FIELDS(Small_Dirt_Clouds_Array_01, Small_Dirt_Clouds_Array_02, Small_Dirt_Clouds_Array_03,
                 Small_Dirt_Clouds_Array_04, Construction_Images);
}

void Construction_Scene_04::prepare_entry() {
  Moving_Part_Animation->set_active(false);
  Moving_Part_Animation_Dummy->set_active(true);
}

void Construction_Scene_04::arrive() {
  Truck_Sound->stop();
  show_working_art(false);
  if (wait_for_tap()) Tap_To_Dig_Hole_Sound->play();
}

void Construction_Scene_04::TrenchDigger_Button_Func() {
  ++Button_Press_Counter;
  Debug::log("Button_Press_Counter = " + std::to_string(Button_Press_Counter));
  Hand_Indication->set_active(false);
  Button_Sound.at(1)->play();
  close_tap_gate();
  switch (Button_Press_Counter) {
    case 0:
      Button_Sound.at(0)->play();
      tween::local_move_y(Rotating_Part_Static->transform(), 100, 0.1).set_ease(Ease::Linear);
      // Only the first tap has to turn the part, so hole 1 waits for the 0.1 s rotation while the
      // later cases dig at once.
      tween::local_rotate(Rotating_Part_Static->transform(), {0, 0, -90}, 0.1).on_complete([this] { dig_hole(1); });
      break;
    case 1:
      Button_Sound.at(1)->play();
      Truck_Sound->stop();
      dig_hole(2);
      break;
    case 2:
      Button_Sound.at(2)->play();
      dig_hole(3);
      break;
    case 3:
      Button_Sound.at(0)->play();
      dig_hole(4);
      break;
    default: break;
  }
}

void Construction_Scene_04::dig_hole(int hole) {
  const int i = hole - 1;
  Truck_StoneCrush_Sound->play();
  show_working_art(true);
  Sand_Smoke_Particles.at(i)->play();
  // Flattened again for each hole, since the previous one left the cloud at full size; it then
  // grows over 2 s, half of the digging time.
  Sand_Cloud->transform().set_local_scale({1, 0, 0});
  Sand_Cloud->set_active(true);
  tween::scale(Sand_Cloud->transform(), Vec3{1, 1, 1}, 2);
  const std::vector<Ref<GameObject>>* clumps[] = {&Small_Dirt_Clouds_Array_01, &Small_Dirt_Clouds_Array_02,
                                                  &Small_Dirt_Clouds_Array_03, &Small_Dirt_Clouds_Array_04};
  // The last index is passed, so a list must hold at least one clump: an empty one would give -1,
  // out of range for at().
  start_routine(Sand_Dirt_Part_Show(*clumps[i], static_cast<int>(clumps[i]->size()) - 1));
  Moving_Part_Animation->set_active(true);
  Moving_Part_Animation_Dummy->set_active(false);
  // Twenty legs of 0.2 s make 4 s of digging, and the even number brings the part back to its
  // starting x for the next hole.
  tween::local_move_x(Moving_Part_Animation->transform(), 875, 0.2)
      .set_ease(Ease::Linear)
      .set_loops(20, LoopType::Yoyo)
      .on_complete([this, hole] { hole_done(hole); });
}

// One clump every 0.4 s, from the last of the list to the first.
Routine Construction_Scene_04::Sand_Dirt_Part_Show(std::vector<Ref<GameObject>> Small_Dirt_Array, int ArrayLength) {
  co_await wait_seconds(0.4);
  GameObject& clump = *Small_Dirt_Array.at(static_cast<std::size_t>(ArrayLength));
  clump.set_active(true);
  tween::scale(clump.transform(), Vec3{0.15f, 0.22f, 1}, 0.3);
  --ArrayLength;
  // The list was taken by value and is moved into the next routine, so each one owns what it reads
  // after its wait; with three clumps the indexes run 2, 1, 0.
  if (ArrayLength >= 0) start_routine(Sand_Dirt_Part_Show(std::move(Small_Dirt_Array), ArrayLength));
}

// After the fourth hole the finale drives the digger out, its animated art still shown.
void Construction_Scene_04::hole_done(int hole) {
  const int i = hole - 1;
  Sand_Cloud->set_active(false);
  Sand_Hole_Array.at(i)->set_active(true);
  Sand_Smoke_Particles.at(i)->stop();
  Moving_Part_Animation->set_active(false);
  Moving_Part_Animation_Dummy->set_active(true);
  Instant_Triggers_Script::Play_On_Live_Instance();
  Truck_StoneCrush_Sound->stop();
  if (hole == kHoles) return finale();
  drive_to_stop(hole, hole == 1 ? *Tap_To_Dig_Hole_Sound : *Tap_Again_Sound);
}

// The level list moves on when a category was chosen; then "Keldro_Flow" at 1 goes straight on to
// scene 05, and otherwise the level goes through "Washing", whose completion moves the level chain on
// from "Construction Scene 03".
std::string Construction_Scene_04::choose_next_scene() {
  if (AdsIdsDef::Is_Construction) level_list::walk(Construction_Images);
  if (progression::read_int("Keldro_Flow") == 1) return "Construction Scene 05";
  // Reached only without the direct flow; the 4 stored as the truck is the value scene 05 has in
  // its own frame.
  progression::write_string(progression::Next_Scene_Automatically, "Construction Scene 03");
  progression::write_string(progression::Next_Scene, "Construction Scene 03");
  progression::write_int(progression::Selected_Construction_Truck, 4);
  return "Washing";
}
