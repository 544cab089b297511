#pragma once
#include <initializer_list>
#include <optional>
#include <vector>

#include "missions/construction/ConstructionMission.h"
#include "missions/construction/part_placement.h"

// The construction scenes whose truck brings a load of parts and places them, one stage per tap (06 and
// 08 to 13): the truck's fields, the placement routine over its load, and the steps their taps and
// stage ends share. A scene's controller derives from it, gives its load lists and stage count, and
// writes its stages' table and its stage ends.
class LoadedTruckMission : public ConstructionMission {
 public:
  engine::Ref<engine::GameObject> DropSide_Holder;  // carries the truck's button, the tap gate
  engine::Ref<engine::GameObject> DropSide_Static, DropSide_Animation;
  engine::Ref<engine::GameObject> Tyre_01, Tyre_02;
  std::vector<engine::Ref<engine::AudioSource>> Task_Completetion_Sound;
  engine::Ref<engine::AudioSource> Move_Sound;  // a part lands (or has settled)

  int Pillar_Index = 0;                  // the next part to leave
  int Inner_Rods_In_Truck_Counter = -1;  // the load item hidden last (or the load items still shown)

 protected:
  // The truck's load as the scene's own fields name it.
  struct Load {
    part_placement::PartList* on_still_art;
    part_placement::PartList* on_driving_art;
    int items;                // the load's size, which the scene data must hold on both arts
    bool counts_down = false;  // false: items go from the first up; true: from the last down
  };
  LoadedTruckMission(ConstructionFrame frame, int stages, Load load);

  // The first steps of a tap: the hand hides, the button sounds play, the tap is counted and the gate
  // closes. The stage the tap starts, or none once every stage has been started.
  std::optional<int> begin_tap(std::initializer_list<int> button_sounds);
  // Puts the stage's parts at the pick-up point, shows the holder of its list's first part and starts
  // placing them; the
  // scene's stage_done() runs as the stage's last part starts its hop.
  void start_stage(const part_placement::Stage& stage, const part_placement::PickUp& pick_up);
  virtual void stage_done() = 0;
  // What every stage end does: Move_Sound stops, the praise pop-up, and element `task_sound` of
  // Task_Completetion_Sound when given. Pillar_Index goes back to 0 unless the scene keeps it.
  void end_stage(std::optional<int> task_sound, bool keep_index = false);
  void play_task_sound(int element);
  [[nodiscard]] part_placement::PartPlacement& placement() { return placement_; }

 private:
  int stages_;
  part_placement::PartPlacement placement_;
};
