#include "missions/construction/Construction_Scene_08.h"

#include "missions/construction/side_change.h"
#include "missions/mission_steps.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;
using namespace part_placement;

namespace {

constexpr int kPillars = 4;
constexpr int kBricksPerPillar = 24;
constexpr float kPickUpX[kPillars] = {675, 400, -400, -700};
constexpr float kPickUpY = -285;
constexpr float kExitX = -1500;
constexpr float kWheelTurn = 360;
constexpr side_change::Route kSideChange{.out_seconds = 3, .re_entry_y = -188, .in_seconds = 3.5,
                                         .return_spin = kWheelTurn, .wheels_stop_at_the_stop = true};

// Pillar 2's bricks rise and hop a little faster than the others.
Flight bricks_flight(int pillar, float scale_amount) {
  return {.interval = 0.15, .grow = {Resize::Kind::By, scale_amount, 0.1}, .load_moment = LoadMoment::AtTheTop,
          .rise = 200, .rise_seconds = pillar == 2 ? 0.14 : 0.15, .jump_height = 200,
          .jump_seconds = pillar == 1 ? 0.5 : 0.4, .jump_ease = Ease::Linear,
          .settle = {Resize::Kind::By, -scale_amount, 1}, .move_sound = MoveSound::OnLanding};
}

}  // namespace

Construction_Scene_08::Construction_Scene_08()
    : ConstructionMission({.scene = 8, .tap_handler = "DropSide_Button_Func", .truck = 7, .counter_start = -1,
                           .entry = {150, 4}, .unlock = LevelUnlock{5, 4}, .next_scene = "Washing",
                           .end_particles_delay = 1.75, .completion_delay = 3.75},
                          {DropSide_Holder, DropSide_Static, DropSide_Animation}),
      placement_(*this,
                 {&Button_Press_Counter, kPillars, &Pillar_Index, &Inner_Rods_In_Truck_Counter, false,
                  &Static_Truck_Bricks_Array, &Animation_Truck_Bricks_Array, &Move_Sound},
                 lists_) {
  expose("DropSide_Button_Func", &Construction_Scene_08::DropSide_Button_Func);
  require_fields<GameObject>({{"Tyre_01", Tyre_01}, {"Tyre_02", Tyre_02}});
  require_fields<ParticleSystem>({{"Hit_01", Hit_01}, {"Hit_02", Hit_02}, {"Hit_03", Hit_03}});
  require_fields<AudioSource>({{"Move_Sound", Move_Sound}, {"Tap_To_Apply_Bricks_Sound", Tap_To_Apply_Bricks_Sound}});
  for (const auto* pillar : {&Pillar_01, &Pillar_02, &Pillar_03, &Pillar_04}) require_list("a brick pillar", *pillar, kBricksPerPillar);
  require_list("Static_Truck_Bricks_Array", Static_Truck_Bricks_Array, kPillars * kBricksPerPillar);
  require_list("Animation_Truck_Bricks_Array", Animation_Truck_Bricks_Array, kPillars * kBricksPerPillar);
  require_list("Task_Completetion_Sound", Task_Completetion_Sound, 2);
}

void Construction_Scene_08::register_instance() {
  if (!instance) instance = this;
}

// The bricks' places in the scene data become their hop targets.
void Construction_Scene_08::start_own_objects() {
  record_places(Pillar_01, Position_Array_01);
  record_places(Pillar_02, Position_Array_02);
  record_places(Pillar_03, Position_Array_03);
  record_places(Pillar_04, Position_Array_04);
}

void Construction_Scene_08::prepare_entry() {
  mission_steps::spin_wheel(*Tyre_01, kWheelTurn);
  mission_steps::spin_wheel(*Tyre_02, kWheelTurn);
}

void Construction_Scene_08::arrive() {
  Truck_Sound->stop();
  show_working_art(false);
  mission_steps::stop_wheel(*Tyre_01);
  mission_steps::stop_wheel(*Tyre_02);
  pause_then_wait_for_tap(0.75, *Tap_To_Apply_Bricks_Sound);
}

void Construction_Scene_08::DropSide_Button_Func() {
  Hand_Indication->set_active(false);
  play_button_sound(1);
  ++Button_Press_Counter;
  close_tap_gate();
  play_button_sound(2);
  if (Button_Press_Counter < 0 || Button_Press_Counter >= kPillars) return;
  PartList* pillars[] = {&Pillar_01, &Pillar_02, &Pillar_03, &Pillar_04};
  std::vector<Vec3>* places[] = {&Position_Array_01, &Position_Array_02, &Position_Array_03, &Position_Array_04};
  PartList& bricks = *pillars[Button_Press_Counter];
  gather(bricks, {{kPickUpX[Button_Press_Counter], kPickUpY, 0}}, 0);
  placement_.show_holder_of(bricks, 0);
  placement_.start({&bricks, places[Button_Press_Counter], nullptr, 0, kBricksPerPillar - 1,
                    bricks_flight(Button_Press_Counter + 1, scale_amount)},
                   [this] { stage_done(); });
}

// At the moment the stage's last brick starts its hop.
void Construction_Scene_08::stage_done() {
  Pillar_Index = 0;
  Move_Sound->stop();
  Instant_Triggers_Script::Play_On_Live_Instance();
  if (AudioSource* sound = lists_.object(Task_Completetion_Sound, 1, "Task_Completetion_Sound")) sound->play();
  const int stage = Button_Press_Counter;
  if (stage == kPillars - 1) {
    mission_steps::spin_wheel(*Tyre_01, -kWheelTurn);
    mission_steps::spin_wheel(*Tyre_02, -kWheelTurn);
    report("Complete");
    start_finale();
    drive_away(kExitX, 3.5);
    return;
  }
  const Ref<ParticleSystem>* bursts[] = {&Hit_01, &Hit_02, &Hit_03};
  mission_steps::play_burst(**bursts[stage]);
  if (stage != 1) return pause_then_wait_for_tap(1, *Tap_Again_Sound);
  side_change::change_sides({&*DropSide_Holder, &*DropSide_Static, &*DropSide_Animation, {&*Tyre_01, &*Tyre_02},
                             &*Truck_Sound},
                            kSideChange, [this] { pause_then_wait_for_tap(1, *Tap_To_Apply_Bricks_Sound); });
}
