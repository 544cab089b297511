/*
 * Runs the shared course of a shredder mission, from the shredder's arrival to the drop-side
 * truck's exit. The first accepted tap starts the crawl, whose callbacks bring the shredder back
 * to wait at the piles; later taps go to the derived mission's `crush`, which can use `crush_into`
 * and end the stage with `shredder_leaves`. That starts the loader's entry, and from then on
 * `Loader_Button_Func` passes both taps and finished scoops to the trips until `loader_has_left`.
 * Shredder and loader share one tap counter and one engine sound, so the counter is set to 0
 * before each of them takes its first tap.
 */
#include "missions/destruction/shredder_mission.h"

#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "shell/Cement_Mixture_Animation.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;

namespace {

constexpr float kArrivalX = 600, kBackUpX = 1250, kFarSideX = -1200, kCrushX = -650, kGoneX = -2100;
constexpr double kArrivalSeconds = 2, kBackUpSeconds = 0.7, kLeaveSeconds = 2;
constexpr double kCrushDelay = 0.6, kCrushSeconds = 3.5;
constexpr double kTruckExitSeconds = 1.25;

void drive(GameObject& holder, float x, double seconds, std::function<void()> arrived, double delay = 0) {
  tween::local_move_x(holder.transform(), x, seconds).set_delay(delay).set_ease(Ease::Linear).on_complete(std::move(arrived));
}

void set_looping_enabled(GameObject& part, bool on) {
  // A part without the looping component is left as it is.
  if (auto* looping = part.get_component<Cement_Mixture_Animation>()) looping->set_enabled(on);
}

}  // namespace

ShredderMission::ShredderMission(DestructionValues values, ShredderStyle shredder, std::vector<LoaderTrip> trips,
                                 LoaderStyle loader)
    : DestructionMission(std::move(values)), LoaderTrips(std::move(trips), loader), style_(shredder) {
  EXPOSE_METHODS(&ShredderMission::Shreder_Button_Func);
  expose("Loader_Button_Func", [this] { Loader_Button_Func(); });
  EXPOSE_METHODS(&ShredderMission::Vehicle_Come_In_Scene);
  // The fields inherited from LoaderTrips are listed here as well, because that class registers
  // nothing itself; a field added there belongs in this list too.
  REQUIRE_FIELDS(Shreder_Holder, Shreder_Static, Shreder_Animation, Hand_Indication_Shreder, Shreder_Collider,
                 Shreder_Blade_01, Shreder_Blade_02, Shreder_Wheel_01, Shreder_Wheel_02, Loader_Holder, Loader_Static,
                 Loader_Animation, Hand_Indication_Loader, Loader_Wheel_01, Loader_Wheel_02, Moving_Rod_01,
                 Moving_Rod_02, Moving_Rod_03, DropSide_Holder, DropSide_Static, DropSide_Animation, BG_Object,
                 Holder_Object, DebrisLayer_Demo, DebrisLayer_InDropSide, Stone_Crushing_Particles,
                 Debris_Falling_Particles, End_Particles_01, End_Particles_02, Truck_StoneCrush_Sound,
                 Tap_to_Crush_Sound, Loader_Bucket_Swip_Sound, Loader_Bucket_Drop_Sound, Tap_To_Pick_Debris_Sound);
}

Machine ShredderMission::shredder() const {
  return {Shreder_Holder, Shreder_Static, Shreder_Animation, Hand_Indication_Shreder};
}

Machine ShredderMission::loader() const { return {Loader_Holder, Loader_Static, Loader_Animation, Hand_Indication_Loader}; }

void ShredderMission::stop_all(std::initializer_list<Ref<ParticleSystem>> systems) {
  for (const Ref<ParticleSystem>& system : systems) system->stop();
}

// The controls come back with the counter at 0, also after the tree extractor's stage.
void ShredderMission::Vehicle_Come_In_Scene() {
  drive_in(shredder(), kArrivalX, kArrivalSeconds, [this] {
    settle(shredder(), 0.75, [this] {
      Button_Press_Counter = 0;
      shredder_waits(first_prompt(), 0);
    });
  });
}

void ShredderMission::Shreder_Button_Func() {
  // A tap that is not taken must not reach the stages below, which would otherwise run again for
  // the old counter value.
  if (!take_tap(shredder(), style_.shredder_taps)) return;
  if (Button_Press_Counter == 1) crawl();
  else crush(Button_Press_Counter);
}

// The crawl runs on the tween clock, which the collector's first item speeds up; its end sets the
// library's time scale back.
void ShredderMission::crawl() {
  Truck_Sound->play();
  drive(*Shreder_Holder, kBackUpX, kBackUpSeconds, [this] {
    // Switched on only after the shredder has backed up to 1250, so the collector works on the way
    // across to -1200 and not while reversing.
    Shreder_Collider->set_active(true);
    drive(*Shreder_Holder, kFarSideX, style_.crawl_seconds, [this] { crawl_ended(); });
  });
}

void ShredderMission::crawl_ended() {
  Truck_StoneCrush_Sound->stop();
  // Set back before the return drive is started, so that this drive and the later stages keep
  // their stated durations.
  tween::set_time_scale(1);
  Shreder_Collider->set_active(false);
  auto back_to_the_piles = [this] {
    Truck_Sound->stop();
    Truck_StoneCrush_Sound->stop();
    halt_moving_parts();
    show_working(shredder(), false);
    shredder_waits(Tap_to_Crush_Sound, 0);
  };
  // Without praise the shredder is back at the piles after 0.5 s; with it, after 1.2 + 0.75 = 1.95
  // s. Both ways end in the same callback, which opens the gate again.
  if (!style_.praise_after_crawl) return drive(*Shreder_Holder, kCrushX, 0.5, back_to_the_piles);
  Instant_Triggers_Script::Play_On_Live_Instance();
  drive(*Shreder_Holder, kCrushX, 0.75, back_to_the_piles, 1.2);
}

void ShredderMission::shredder_waits(const Ref<AudioSource>& prompt, double first_delay) {
  set_gate(shredder(), true);
  Hand_Indication_Shreder->set_active(true);
  start_prompt(prompt, first_delay, kPromptPeriod);
}

// Switching the looping animations off does not stop tweens already running, so those of each part
// are paused as well.
void ShredderMission::halt_moving_parts() {
  for (const Ref<GameObject>& part : {Shreder_Blade_01, Shreder_Blade_02, Shreder_Wheel_01, Shreder_Wheel_02}) {
    set_looping_enabled(*part, false);
    tween::pause(part->transform());
  }
}

// Undoes `halt_moving_parts` for the wheels alone; the blades stay still while the shredder drives
// off.
void ShredderMission::restart_wheels() {
  for (const Ref<GameObject>& wheel : {Shreder_Wheel_01, Shreder_Wheel_02}) {
    set_looping_enabled(*wheel, true);
    tween::restart(wheel->transform(), true);
  }
}

// Effects start at once, but `full` runs only after 0.6 + 3.5 = 4.1 s. Nothing here stops the
// chips, the noise or the dust, so that is left to the caller.
void ShredderMission::crush_into(GameObject& pile, ParticleSystem& dust, float scale, std::function<void()> full) {
  Stone_Crushing_Particles->play();
  Truck_StoneCrush_Sound->play();
  dust.play();
  tween::scale(pile.transform(), Vec3{scale, scale, 1}, kCrushSeconds).set_delay(kCrushDelay).on_complete(std::move(full));
}

void ShredderMission::shredder_leaves() {
  restart_wheels();
  Truck_Sound->play();
  drive(*Shreder_Holder, kGoneX, kLeaveSeconds, [this] {
    Truck_Sound->stop();
    Shreder_Holder->set_active(false);
  }, style_.leave_delay);
  // Started without waiting for the shredder to be gone: the routine's opening pause of 1.5 s runs
  // alongside the delay and the 2 s drive.
  start_routine(Loader_Working_Start());
}

// Runs for the player's tap and again when the arm finishes a scoop. It stops all of the
// controller's routines, not just the prompt, so work that must outlast a tap cannot be a routine
// here; the trips themselves go on because they are tweens.
void ShredderMission::Loader_Button_Func() {
  Hand_Indication_Loader->set_active(false);
  stop_all_routines();
  take_loader_step(Button_Press_Counter);
}

void ShredderMission::loader_has_left() {
  Truck_Sound->stop();
  Loader_Holder->set_active(false);
  // The drop-side truck is not one of `machines()`, so its Machine is put together on the spot,
  // with the hand left empty because the truck takes no taps.
  show_working({DropSide_Holder, DropSide_Static, DropSide_Animation, {}}, true);
  finale();
  Truck_Sound->play();
  drive(*DropSide_Holder, kLeaveX, kTruckExitSeconds, [this] {
    Truck_Sound->stop();
    DropSide_Holder->set_active(false);
    Button_Press_Counter = 0;
  });
}
