/*
 * Drives a two-tap scene as a chain in which each step starts the next from a tween's completion
 * or a routine. Button_Press_Counter picks the branch: 0 for the ramp and grass, 1 for the plants
 * and the parade. The tap button is switched off by each tap and comes back only when the grass is
 * fully out, so the counter cannot move on in the middle of a stage. After the last vehicle's
 * crossing a delayed call leaves for the menu; the home button can leave earlier.
 */
#include "missions/construction/Construction_Scene_14.h"

#include "missions/construction/construction_screen.h"
#include "missions/mission_steps.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/ui_selection.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;

namespace {

constexpr const char* kMode = "Construction_Mode";
constexpr Vec3 kRampSize{0.76f, 0.9f, 1};
constexpr Vec3 kPlantSize{0.72f, 0.72f, 1};
constexpr float kParadeEndX = 1600;
constexpr double kCrossingSeconds = 10;
// Shorter than a crossing, so several vehicles are on screen together.
constexpr double kVehicleSpacing = 3;  // between two vehicles' starts
constexpr double kBurstSpacing = 1.5;
constexpr double kToTheMenu = 3.5;     // after the last vehicle has crossed

}  // namespace

Construction_Scene_14::Construction_Scene_14() {
  EXPOSE_METHODS(&Construction_Scene_14::Start_01, &Construction_Scene_14::DropSide_Button_Func,
                 &Construction_Scene_14::Pillar_Parts_Move, &Construction_Scene_14::Plants_Grow,
                 &Construction_Scene_14::Show_Congratulation, &Construction_Scene_14::Bubbles_Button_Func,
                 &Construction_Scene_14::Home_Button_Clicked);
  REQUIRE_FIELDS(DropSide_Holder, Hand_Indication, Scene_Holder, Exit_Panel, Ramp, Grass_Roller_Layer, Grass_Particles,
                 End_Particles_01, End_Particles_02, Move_Sound, Truck_Sound, Kids_Happy_Sound, Balloon_Pop_Sound,
                 Tap_To_Start_Sound, Vehicles_Array);
  // These are sizes, not indexes: the code below reads element 3 of the first list and element 1
  // of the second.
  require_list("Task_Completetion_Sound", Task_Completetion_Sound, 4);
  require_list("Button_Sound", Button_Sound, 2);
}

void Construction_Scene_14::start() {
  // An instance that is already set is kept.
  if (!instance) instance = this;
  mission_steps::report(kMode, "Start");
  aspect = construction_screen::aspect();
  construction_screen::fit(aspect, Scene_Holder);
  invoke("Start_01", 0.1);
}

void Construction_Scene_14::update() {
  // The back key only opens the panel; pressing it again does not close it here.
  if (Input::back_pressed()) Exit_Panel->set_active(true);
}

void Construction_Scene_14::Start_01() {
  Hand_Indication->set_active(true);
  Tap_To_Start_Sound->play();
}

void Construction_Scene_14::DropSide_Button_Func() {
  if (AudioSource* sound = lists_.object(Button_Sound, 1, "Button_Sound")) sound->play();
  // The counter starts at -1, so the first tap makes it 0. It has to be raised before the routine
  // starts, because the routine chooses its stage from it.
  ++Button_Press_Counter;
  Hand_Indication->set_active(false);
  mission_steps::component_of<Button>(*DropSide_Holder).set_enabled(false);
  if (Button_Press_Counter == 0) Debug::log("Button_Press_Counter = 0");
  if (Button_Press_Counter == 0 || Button_Press_Counter == 1) start_routine(Pillar_Parts_Move());
}

// Stage 0 lays the ramp and rolls the grass out, then waits for the second tap; stage 1 grows the plants.
Routine Construction_Scene_14::Pillar_Parts_Move() {
  co_await wait_seconds(0.15);
  if (Button_Press_Counter == 1) {
    start_routine(Plants_Grow());
    co_return;
  }
  if (Button_Press_Counter != 0) co_return;
  // The nesting sets the order: 1 s for the ramp, then 3.5 s for the grass, then the hand and the
  // button. With the opening 0.15 s wait, the second tap becomes possible about 4.65 s after the
  // first.
  tween::scale(Ramp->transform(), kRampSize, 1).on_complete([this] {
    mission_steps::play_burst(*Grass_Particles);
    Image& grass = mission_steps::component_of<Image>(*Grass_Roller_Layer);
    tween::fill(grass, 1, 3.5).set_ease(Ease::Linear).on_complete([this] {
      Hand_Indication->set_active(true);
      mission_steps::component_of<Button>(*DropSide_Holder).set_enabled(true);
    });
  });
}

// One run per plant, a plant every 0.6 s; the run that finds no plant left starts the parade.
Routine Construction_Scene_14::Plants_Grow() {
  co_await wait_seconds(0.1);
  if (Button_Press_Counter != 1) co_return;
  // Also covers an empty list, which goes straight to the parade. With 5 plants the parade starts
  // about 3.25 s after the tap: 0.15 s, five rounds of 0.6 s, and the last run's 0.1 s wait.
  if (static_cast<std::size_t>(plantNumber) >= Plants_Array.size()) {
    co_await parade();
    co_return;
  }
  Move_Sound->play();
  tween::scale(Plants_Array[static_cast<std::size_t>(plantNumber)]->transform(), kPlantSize, 0.5).on_complete([this] {
    // The sparkle must be fetched before the increment, while plantNumber still points to the
    // plant that has just grown. The next run starts only after it, or the same plant would be
    // grown again.
    if (ParticleSystem* sparkle = lists_.object(Plant_Particles_Array, plantNumber, "Plant_Particles_Array")) sparkle->play();
    ++plantNumber;
    start_routine(Plants_Grow());
  });
}

// The category counts as played to the end from the parade's start, even if the child leaves during it.
Routine Construction_Scene_14::parade() {
  Move_Sound->stop();
  progression::write_int(progression::Contruction_Played_Completely, 1);
  Kids_Happy_Sound->play();
  mission_steps::play_burst(*End_Particles_01);
  Truck_Sound->play();
  // The crossings run as tweens beside this routine, which goes on to play bursts at 0, 1.5 and 3
  // s. With vehicles in the list, "Complete" is therefore reported while they are still crossing.
  send_the_vehicles();
  play_bursts();
  co_await wait_seconds(kBurstSpacing);
  play_bursts();
  co_await wait_seconds(kBurstSpacing);
  play_bursts();
  mission_steps::report(kMode, "Complete");
}

// Each vehicle crosses in 10 s, one leaving every 3 s; the last one present ends the parade.
void Construction_Scene_14::send_the_vehicles() {
  // With no vehicles there is no tween to carry the completion, so the ending is called directly;
  // without this the scene would never go on to the menu by itself.
  if (Vehicles_Array.empty()) return last_vehicle_arrived();
  for (std::size_t k = 0; k < Vehicles_Array.size(); ++k) {
    TweenHandle crossing = tween::local_move_x(Vehicles_Array[k]->transform(), kParadeEndX, kCrossingSeconds)
                               .set_ease(Ease::Linear)
                               .set_delay(kVehicleSpacing * static_cast<double>(k));
    // All crossings last equally long and the delays grow, so the last in the list also arrives
    // last. With 4 vehicles it leaves at 9 s and arrives at 19 s.
    if (k + 1 == Vehicles_Array.size()) crossing.on_complete([this] { last_vehicle_arrived(); });
  }
}

void Construction_Scene_14::last_vehicle_arrived() {
  Truck_Sound->stop();
  if (AudioSource* sound = lists_.object(Task_Completetion_Sound, 3, "Task_Completetion_Sound")) sound->play();
  mission_steps::play_burst(*End_Particles_02);
  invoke("Show_Congratulation", kToTheMenu);
}

void Construction_Scene_14::play_bursts() {
  for (const Ref<ParticleSystem>& burst : Hit_Particles_Array) mission_steps::play_burst(*burst);
}

void Construction_Scene_14::Show_Congratulation() { hand_over_to("MainMenu"); }

// The balloon just pressed loses its picture; one with a child pops its particles and takes no more taps.
void Construction_Scene_14::Bubbles_Button_Func() {
  // One handler serves whichever balloon was pressed, found through the UI selection; with nothing
  // selected, nothing happens and no sound plays.
  GameObject* balloon = UiSelection::current_selected_game_object();
  if (!balloon) return;
  // Only the picture is switched off, not the whole balloon, since the pop particles sit on its
  // first child and still have to play.
  if (Image* picture = balloon->get_component<Image>()) picture->set_enabled(false);
  if (!balloon->children().empty()) {
    if (ParticleSystem* pop = balloon->children().front()->get_component<ParticleSystem>()) pop->play();
    if (Button* button = balloon->get_component<Button>()) button->set_enabled(false);
  }
  Balloon_Pop_Sound->play();
}

void Construction_Scene_14::Home_Button_Clicked() {
  mission_steps::report(kMode, "Back");
  hand_over_to("MainMenu");
}
