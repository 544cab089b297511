/*
 * Carries the cycle of a tap: begin_tap() counts it and names its stage, start_stage() hands the
 * stage's parts to placement_, and placement_ calls back into stage_done(), which the derived
 * scene supplies. placement_ is given pointers to the tap count, the part index and the load
 * counter, so these are state it shares with this class.
 */
#include "missions/construction/LoadedTruckMission.h"

#include "shell/Instant_Triggers_Script.h"

using namespace engine;

LoadedTruckMission::LoadedTruckMission(ConstructionFrame frame, int stages, Load load)
    : ConstructionMission(std::move(frame),
                          {DropSide_Holder, DropSide_Static, DropSide_Animation, nullptr, {&Tyre_01, &Tyre_02}}),
      stages_(stages),
      placement_(*this,
                 {&Button_Press_Counter, stages, &Pillar_Index, &Inner_Rods_In_Truck_Counter, load.counts_down,
                  load.on_still_art, load.on_driving_art, &Move_Sound},
                 lists_) {
  // A load of 12 that counts down starts at 12, all items still shown; one that counts up starts
  // at -1, none hidden yet.
  Inner_Rods_In_Truck_Counter = load.counts_down ? load.items : -1;
  REQUIRE_FIELDS(Move_Sound, Task_Completetion_Sound);
  require_list("the load on the still art", *load.on_still_art, static_cast<std::size_t>(load.items));
  require_list("the load on the driving art", *load.on_driving_art, static_cast<std::size_t>(load.items));
}

std::optional<int> LoadedTruckMission::begin_tap(std::initializer_list<int> button_sounds) {
  Hand_Indication->set_active(false);
  for (int element : button_sounds) play_button_sound(element);
  ++Button_Press_Counter;
  close_tap_gate();
  // With three stages and a counter that starts at -1, the first three taps give 0, 1 and 2 and a
  // fourth gives none. The gate is already closed in each case.
  if (Button_Press_Counter < 0 || Button_Press_Counter >= stages_) return std::nullopt;
  return Button_Press_Counter;
}

void LoadedTruckMission::start_stage(const part_placement::Stage& stage, const part_placement::PickUp& pick_up) {
  part_placement::gather(*stage.parts, pick_up, stage.lying_parts);
  placement_.show_holder_of(*stage.parts, 0);
  placement_.start(stage, [this] { stage_done(); });
}

void LoadedTruckMission::end_stage(std::optional<int> task_sound, bool keep_index) {
  if (!keep_index) Pillar_Index = 0;
  Move_Sound->stop();
  Instant_Triggers_Script::Play_On_Live_Instance();
  if (task_sound) play_task_sound(*task_sound);
}

void LoadedTruckMission::play_task_sound(int element) {
  if (AudioSource* sound = lists_.object(Task_Completetion_Sound, element, "Task_Completetion_Sound")) sound->play();
}
