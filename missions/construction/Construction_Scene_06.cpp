#include "missions/construction/Construction_Scene_06.h"

#include "missions/construction/level_list.h"
#include "missions/construction/side_change.h"
#include "missions/mission_steps.h"
#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "shell/Instant_Triggers_Script.h"
#include "shell/progression_keys.h"

using namespace engine;
using namespace part_placement;
using mission_steps::ScaleStep;

namespace {

constexpr int kPillars = 4;
constexpr int kPartsPerPillar = 8;
constexpr int kLyingParts = 2;             // parts 0 and 1 lie turned at the pick-up
constexpr float kPickUpX[kPillars] = {1000, 540, -550, -1000};
constexpr float kPickUpY = -260;
constexpr float kExitX = -1500;
constexpr float kWheelTurn = 360;
constexpr side_change::Route kSideChange{.out_seconds = 2, .re_entry_y = -235, .in_seconds = 2,
                                         .return_spin = -kWheelTurn, .wheels_stop_at_the_stop = false};

Flight rods_flight(int pillar) {
  return {.interval = 0.15, .grow = {Resize::Kind::To, 1.5f, 0.1}, .lying_grow_to = 1.3f,
          .load_moment = LoadMoment::WithTheLift, .rise = 300, .rise_seconds = 0.15,
          .turn = {Turn::Kind::ToAngle, 0, 0.1}, .jump_height = 200, .jump_seconds = 0.5,
          .jump_ease = pillar == 1 ? kDefaultEase : Ease::Linear, .settle = {Resize::Kind::To, 1, 0.4},
          .move_sound = MoveSound::AfterSettlingUnlessPlaying};
}

}  // namespace

Construction_Scene_06::Construction_Scene_06()
    : ConstructionMission({.scene = 6, .tap_handler = "DropSide_Button_Func", .truck = 5, .fits_screen = false,
                           .counter_start = -1, .entry = {150, 4}, .unlock = LevelUnlock{4, 3},
                           .next_scene = "Washing", .end_particles_delay = 1.75, .completion_delay = 3},
                          {DropSide_Holder, DropSide_Static, DropSide_Animation}),
      placement_(*this,
                 {&Button_Press_Counter, kPillars, &Pillar_Index, &Inner_Rods_In_Truck_Counter, false,
                  &Static_Truck_Rods_Array, &Animation_Truck_Rods_Array, &Move_Sound},
                 lists_) {
  expose("DropSide_Button_Func", &Construction_Scene_06::DropSide_Button_Func);
  expose("Task_Particles_Play", &Construction_Scene_06::Task_Particles_Play);
  require_fields<GameObject>({{"Tyre_01", Tyre_01}, {"Tyre_02", Tyre_02}});
  require_fields<ParticleSystem>({{"Hit_01", Hit_01}, {"Hit_02", Hit_02}, {"Hit_03", Hit_03}});
  require_fields<AudioSource>({{"Move_Sound", Move_Sound}, {"Tap_To_Apply_SteelRods_Sound", Tap_To_Apply_SteelRods_Sound}});
  require_list("Pillar_01", Pillar_01, kPartsPerPillar);
  require_list("Pillar_02", Pillar_02, kPartsPerPillar);
  require_list("Pillar_03", Pillar_03, kPartsPerPillar);
  require_list("Pillar_04", Pillar_04, kPartsPerPillar);
  require_list("Static_Truck_Rods_Array", Static_Truck_Rods_Array, kPillars * kPartsPerPillar);
  require_list("Animation_Truck_Rods_Array", Animation_Truck_Rods_Array, kPillars * kPartsPerPillar);
  require_list("Task_Completetion_Sound", Task_Completetion_Sound, 2);
  require_list("Construction_Images", Construction_Images);
}

void Construction_Scene_06::register_instance() {
  if (!instance) instance = this;
}

// The parts' places in the scene data become their hop targets.
void Construction_Scene_06::start_own_objects() {
  record_places(Pillar_01, Position_Array_01);
  record_places(Pillar_02, Position_Array_02);
  record_places(Pillar_03, Position_Array_03);
  record_places(Pillar_04, Position_Array_04);
}

void Construction_Scene_06::prepare_entry() {
  mission_steps::spin_wheel(*Tyre_01, kWheelTurn);
  mission_steps::spin_wheel(*Tyre_02, kWheelTurn);
}

// The truck swells and settles twice, from its own size at each step; the child taps after the last.
void Construction_Scene_06::arrive() {
  Truck_Sound->stop();
  show_working_art(false);
  using K = ScaleStep::Kind;
  mission_steps::scale_steps(*DropSide_Holder,
                             {{K::By, 0.12f, 0.08, 0.75}, {K::By, -0.12f, 0.1}, {K::By, 0.12f, 0.12}, {K::By, -0.12f, 0.15}},
                             [this] {
                               if (wait_for_tap()) Tap_To_Apply_SteelRods_Sound->play();
                             });
}

void Construction_Scene_06::DropSide_Button_Func() {
  play_button_sound(1);
  Hand_Indication->set_active(false);
  ++Button_Press_Counter;
  close_tap_gate();
  if (Button_Press_Counter < 0 || Button_Press_Counter >= kPillars) return;
  const int pillar = Button_Press_Counter + 1;
  PartList* parts[] = {&Pillar_01, &Pillar_02, &Pillar_03, &Pillar_04};
  std::vector<Vec3>* places[] = {&Position_Array_01, &Position_Array_02, &Position_Array_03, &Position_Array_04};
  PartList& pillar_parts = *parts[Button_Press_Counter];
  gather(pillar_parts, {{kPickUpX[Button_Press_Counter], kPickUpY, 0}, 0, 90.0f, std::nullopt}, kLyingParts);
  placement_.show_holder_of(pillar_parts, 0);
  placement_.start({&pillar_parts, places[Button_Press_Counter], nullptr, kLyingParts, kPartsPerPillar - 1,
                    rods_flight(pillar)},
                   [this] { pillar_done(); });
}

// At the moment the pillar's last part starts its hop.
void Construction_Scene_06::pillar_done() {
  Move_Sound->stop();
  Pillar_Index = 0;
  Instant_Triggers_Script::Play_On_Live_Instance();
  if (Button_Press_Counter == kPillars - 1) return finale();
  invoke("Task_Particles_Play", 1.2);
  if (Button_Press_Counter == 1) {
    side_change::change_sides({&*DropSide_Holder, &*DropSide_Static, &*DropSide_Animation, {&*Tyre_01, &*Tyre_02},
                               &*Truck_Sound},
                              kSideChange, [this] { pause_then_wait_for_tap(1, *Tap_To_Apply_SteelRods_Sound); });
    return;
  }
  pause_then_wait_for_tap(1, *Tap_Again_Sound);
}

void Construction_Scene_06::Task_Particles_Play() {
  if (auto* sound = lists_.object(Task_Completetion_Sound, 1, "Task_Completetion_Sound")) sound->play();
  const Ref<ParticleSystem>* bursts[] = {&Hit_01, &Hit_02, &Hit_03};
  if (Button_Press_Counter >= 0 && Button_Press_Counter <= 2) mission_steps::play_burst(**bursts[Button_Press_Counter]);
}

void Construction_Scene_06::finale() {
  report("Complete");
  start_finale();
  drive_away(kExitX, 3.25);
}

// The level-list walk and its truck when a construction level is in play, then the flow choice, which
// sends the level back through "Washing" from "Construction Scene 05" unless the flow switch is 1.
std::string Construction_Scene_06::choose_next_scene() {
  if (AdsIdsDef::Is_Construction) {
    level_list::move_on(Construction_Images, true);
    level_list::store_truck_of_position();
  }
  if (progression::read_int("Keldro_Flow") == 1) return "Fueling";
  progression::write_string(progression::Next_Scene_Automatically, "Construction Scene 05");
  progression::write_string(progression::Next_Scene, "Construction Scene 05");
  progression::write_int(progression::Selected_Construction_Truck, 6);
  return "Washing";
}
