/*
 * Runs the assembling scene from its intro to the drive-off. start() launches Show_Truck, which
 * waits, raises the time scale and reveals the chosen truck and bar; after that the drag and
 * collider classes work through `instance`. Move_Truck_Out is called by the fitting code once the
 * bar has no children, and a tween callback then passes control to Move_Truck_Out_02, which swaps
 * the standing truck for the driving picture.
 */
#include "minigames_gen1/assembling/Assembling_BarHandler.h"

#include <exception>

#include "minigames_gen1/scene_steps.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"

using namespace engine;

namespace {
constexpr double kIntro = 2;
constexpr float kStandLowered = -495;
}  // namespace

Assembling_BarHandler::Assembling_BarHandler() : FirstGenerationGame(kFirstGenerationAssembling) {
  EXPOSE_METHODS(&Assembling_BarHandler::Show_Truck, &Assembling_BarHandler::Move_Truck_Out,
                 &Assembling_BarHandler::Move_Truck_Out_02);
  require_list("Construction_Bar_Array", Construction_Bar_Array, 9);
  require_list("Destruction_Bar_Array", Destruction_Bar_Array, 6);
  require_list("Construction_TruckAnimation_Array", Construction_TruckAnimation_Array, 9);
  require_list("Destruction_TruckAnimation_Array", Destruction_TruckAnimation_Array, 6);
  REQUIRE_FIELDS(Stand, Bar_Holder, Hand_Indication, Part_Placed_Sound, Lets_Assemble_Sound, Drag_the_Part_Sound,
                 Lifter_Sound);
}

GameObject* Assembling_BarHandler::chosen_bar() const { return chosen(Construction_Bar_Array, Destruction_Bar_Array); }
GameObject* Assembling_BarHandler::chosen_driving_picture() const {
  return chosen(Construction_TruckAnimation_Array, Destruction_TruckAnimation_Array);
}

void Assembling_BarHandler::start() {
  Time::set_target_frame_rate(60);
  copy_category_flags();
  instance = this;
  take_aspect();
  report_start_and_show_skip_button();
  start_routine(Show_Truck());
}

void Assembling_BarHandler::fit_to_screen(GameObject& object) {
  try {
    // Only narrower screens shrink: at 16:9 (about 1.78) the object goes to 80 % of its x and y
    // scale, at 2.0 it keeps its size.
    if (aspect <= 1.8f) gen1_steps::shrink(object, 0.8f);
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

Routine Assembling_BarHandler::Show_Truck() {
  co_await wait_seconds(kIntro);
  Time::set_time_scale(kPlayingTimeScale);
  GameObject* truck = chosen_truck();
  GameObject* bar = chosen_bar();
  if (!truck || !bar) co_return;  // no level chosen: the scene waits for its buttons
  truck->set_active(true);
  bar->set_active(true);
  fit_to_screen(*truck);
  if (GameObject* driving = chosen_driving_picture()) fit_to_screen(*driving);
  Lets_Assemble_Sound->play();
  co_await wait_seconds(2);
  Drag_the_Part_Sound->play();
}

void Assembling_BarHandler::Move_Truck_Out() {
  if (truck_left_) return;
  // Set before any other step, because more than one slot's tween can end with the bar empty and
  // call this again.
  truck_left_ = true;
  tween::local_move_x(Bar_Holder->transform(), -2000, 1);
  Lifter_Sound->play();
  GameObject* truck = chosen_truck();
  GameObject* driving = chosen_driving_picture();
  if (!truck || !driving) return;
  // Both pictures hang on the stand so that its tween carries them down together. The local
  // position is copied only after that, since it means the same place only under a shared parent.
  truck->set_parent(Stand.get(), true);
  driving->set_parent(Stand.get(), true);
  driving->transform().set_local_position(truck->transform().local_position());
  // The callback runs when the tween ends, and the handler may be gone by then, so it holds a Ref
  // and tests it.
  Ref<Assembling_BarHandler> self = this;
  tween::local_move_y(Stand->transform(), kStandLowered, 2).set_ease(Ease::Linear).on_complete([self] {
    if (!self) return;
    self->Engine_Start_Sound->play();
    self->start_routine(self->Move_Truck_Out_02());
  });
}

Routine Assembling_BarHandler::Move_Truck_Out_02() {
  co_await wait_seconds(0.5);
  GameObject* truck = chosen_truck();
  GameObject* driving = chosen_driving_picture();
  if (truck) truck->set_active(false);
  if (driving) driving->set_active(true);
  Truck_Sound->play();
  if (driving) {
    Ref<AudioSource> engine_sound = Truck_Sound;
    tween::local_move_x(driving->transform(), 2000, 4).set_ease(Ease::Linear).on_complete([engine_sound] {
      if (engine_sound) engine_sound->stop();
    });
  }
  // Both delays count from here, so the particles (1.5) come before the panel (3.5) although they
  // are queued second.
  invoke("Show_Congratulations_Panel", 3.5);
  invoke("Show_End_Particles", 1.5);
}
