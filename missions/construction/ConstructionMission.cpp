/*
 * Runs the common course of a construction scene from a table of frame values and references to
 * the controller's vehicle fields. start() sets the scene up and 0.1 s later Start_01 begins the
 * drive in, which ends in the controller's arrive(). From there the controller's tap handler works
 * in stages: it closes the tap gate, plays its steps, then calls a stop or pause helper that
 * reopens the gate. The last stage calls finale(), whose delayed completion reaches complete().
 * Steps follow one another through completion callbacks, so a callback that is not passed on halts
 * the scene at that step.
 */
#include "missions/construction/ConstructionMission.h"

#include "missions/construction/construction_screen.h"
#include "missions/mission_steps.h"
#include "platform/core/errors.h"
#include "platform/core/facades.h"
#include "platform/ui/widgets/button.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;

namespace {

// The next-button target stays empty unless next_button is set, even when next_scene has a value:
// scene 1 passes on "Construction Scene 02", scene 2 passes nothing and uses "Washing" only at its
// completion.
MissionFrame mission_frame_of(const ConstructionFrame& f) {
  return {.mode = "Construction_Mode",
          .skip_key = progression::construction_skip_flag(f.scene),
          .completion = f.completion,
          .next_button_target = f.next_button ? std::optional<std::string>(f.next_scene) : std::nullopt,
          .hand_over_wait = f.hand_over_wait,
          .end_particles_delay = f.end_particles_delay,
          .completion_delay = f.completion_delay};
}

}  // namespace

// The base is initialised first, so mission_frame_of() reads `frame` before the move into frame_
// empties it. vehicle_ holds references and pointers to fields of the derived controller, which
// are constructed only after this constructor returns; here they may be bound but not read.
ConstructionMission::ConstructionMission(ConstructionFrame frame, ConstructionVehicle vehicle)
    : MissionBase(mission_frame_of(frame)), frame_(std::move(frame)), vehicle_(vehicle) {
  if (frame_.counter_start) Button_Press_Counter = *frame_.counter_start;
  EXPOSE_METHODS(&ConstructionMission::Start_01);
  require_field("the vehicle holder", vehicle_.holder);
  if (vehicle_.tap_button) require_field("the vehicle's tap button", *vehicle_.tap_button);
  require_field("the vehicle's static art", vehicle_.static_art);
  require_field("the vehicle's animated art", vehicle_.animated_art);
  for (const Ref<GameObject>* wheel : vehicle_.wheels) require_field("a wheel of the vehicle", *wheel);
  REQUIRE_FIELDS(Hand_Indication, Skip_Button, Skip_Button_02, Truck_Sound, Tap_Again_Sound);
  if (frame_.fits_screen) require_field("Scene_Holder", Scene_Holder);
}

void ConstructionMission::start() {
  if (frame_.sets_frame_rate) Time::set_target_frame_rate(60);
  register_instance();
  // Called at both possible moments, it writes at one of them at most, because truck_stored names
  // a single moment. The test is for a value being present, so truck 0 of scene 1 is stored too.
  auto store_truck = [this](ConstructionFrame::Truck when) {
    if (frame_.truck && frame_.truck_stored == when)
      progression::write_int(progression::Selected_Construction_Truck, *frame_.truck);
  };
  store_truck(ConstructionFrame::Truck::AfterRegistering);
  report("Start");
  if (frame_.fits_screen) aspect = construction_screen::aspect();
  show_skip_button();
  if (frame_.fits_screen) construction_screen::fit(aspect, Scene_Holder);
  store_truck(ConstructionFrame::Truck::AfterScreenFit);
  if (frame_.counter_start) Button_Press_Counter = *frame_.counter_start;
  start_own_objects();
  invoke("Start_01", 0.1);
}

void ConstructionMission::Start_01() {
  show_working_art(true);
  Vehicle_Come_In_Scene();
}

// The wheels and the controller's own objects are set going before the holder moves. A zero
// entry_turn leaves the wheels untouched. In scene 2 they turn by 360 while the holder drives to x
// -235 in 5 s, and arrive() runs when that move ends.
void ConstructionMission::Vehicle_Come_In_Scene() {
  if (frame_.wheels.entry_turn != 0) spin_wheels(frame_.wheels.entry_turn);
  prepare_entry();
  if (frame_.entry_engine_sound) Truck_Sound->play();
  move_vehicle(frame_.entry.x, frame_.entry.seconds, frame_.entry.delay, [this] { arrive(); });
}

void ConstructionMission::show_working_art(bool working) {
  mission_steps::show_working_art(*vehicle_.static_art, *vehicle_.animated_art, working);
}

// The gate is tried first, so a refusal leaves the hand as it was. Callers play their prompt only
// on true, which keeps a completed scene from asking for another tap.
bool ConstructionMission::wait_for_tap() {
  if (!open_tap_gate(tap_gate())) return false;
  Hand_Indication->set_active(true);
  return true;
}

// The base name must be spelled out: this overload without parameters hides the base's one that
// takes an object.
void ConstructionMission::close_tap_gate() { MissionBase::close_tap_gate(tap_gate()); }

// The callback keeps `prompt` by reference, so the sound must outlive the pause steps; pass a
// field of the controller, not a local.
void ConstructionMission::pause_then_wait_for_tap(double first_delay, AudioSource& prompt) {
  mission_steps::pause_steps(*vehicle_.holder, first_delay, [this, &prompt] {
    if (wait_for_tap()) prompt.play();
  });
}

// A null result means the list has no such element; the step then goes on without a sound.
void ConstructionMission::play_button_sound(int element) {
  if (AudioSource* sound = lists_.object(Button_Sound, element, "Button_Sound")) sound->play();
}

void ConstructionMission::spin_wheels(float degrees) {
  for (const Ref<GameObject>* wheel : vehicle_.wheels) mission_steps::spin_wheel(**wheel, degrees);
}

void ConstructionMission::stop_wheels() {
  for (const Ref<GameObject>* wheel : vehicle_.wheels) mission_steps::stop_wheel(**wheel);
}

void ConstructionMission::stop_at_arrival() {
  Truck_Sound->stop();
  show_working_art(false);
  if (frame_.wheels.stop_at_arrival) stop_wheels();
}

void ConstructionMission::change_sides_then_wait_for_tap(const side_change::Route& route, double first_delay,
                                                         AudioSource& prompt) {
  // The wheels start empty and are filled from the vehicle's list below, so a scene without wheels
  // passes none.
  side_change::Truck truck{&*vehicle_.holder, &*vehicle_.static_art, &*vehicle_.animated_art, {}, &*Truck_Sound};
  for (const Ref<GameObject>* wheel : vehicle_.wheels) truck.wheels.push_back(&**wheel);
  side_change::change_sides(truck, route, [this, first_delay, &prompt] { pause_then_wait_for_tap(first_delay, prompt); });
}

void ConstructionMission::close_tap_gates() {
  close_tap_gate();
  Hand_Indication->set_active(false);
}

void ConstructionMission::move_vehicle(float x, double seconds, double delay, std::function<void()> done) {
  mission_steps::move_x(*vehicle_.holder, x, seconds, delay, std::move(done));
}

// Leaving uncompleted bypasses complete(): neither the skip key nor the unlock values are written,
// and the hand-over starts in this same call.
void ConstructionMission::Skip_Button_Clicked() {
  if (frame_.skip == ConstructionFrame::Skip::Completes) return MissionBase::Skip_Button_Clicked();
  report("Back");
  hand_over_to(frame_.next_scene);
}

// Stages count from 1 while the table counts from 0. With the stops {35, 300}, stage 2 drives to
// 300 and stage 3 throws, so a last stage must go to finale() instead. The check comes before the
// engine sound, so a bad stage starts nothing.
void ConstructionMission::move_to_stop(int stage, std::function<void()> arrived) {
  const ConstructionFrame::Stops& stops = frame_.stops;
  if (stage < 1 || static_cast<std::size_t>(stage) > stops.x.size())
    throw EngineError(name() + " has no stop after stage " + std::to_string(stage));
  Truck_Sound->play();
  move_vehicle(stops.x[static_cast<std::size_t>(stage - 1)], stops.seconds, stops.delay,
               [this, arrived = std::move(arrived)] {
                 Truck_Sound->stop();
                 show_working_art(false);
                 arrived();
               });
}

void ConstructionMission::drive_to_stop(int stage, AudioSource& prompt) {
  // The sound is held by a Ref of its own, since this callback runs long after the call has
  // returned.
  move_to_stop(stage, [this, sound = Ref<AudioSource>(prompt)] {
    if (wait_for_tap()) sound->play();
  });
}

// start_finale() comes before the drive-out, so the completion's delay counts from here and not
// from the vehicle's exit. In scene 2 the drive-out ends after 0.5 + 4 = 4.5 s, while the
// completion is due at 3.5 s.
void ConstructionMission::finale() {
  const bool sent_at_start = frame_.complete_sent == ConstructionFrame::Complete::AtFinaleStart;
  if (sent_at_start) report("Complete");
  start_finale();
  if (frame_.wheels.exit_turn != 0) spin_wheels(frame_.wheels.exit_turn);
  if (frame_.exit_working_art) show_working_art(true);
  Truck_Sound->play();
  move_vehicle(frame_.exit.x, frame_.exit.seconds, frame_.exit.delay, [this, sent_at_start] {
    Truck_Sound->stop();
    if (frame_.exit_working_art) show_working_art(false);
    if (!sent_at_start) report("Complete");
  });
}

// The skip key is written in every scene, the unlock values only where the frame has them. For
// scene 2 the threshold of level 2 becomes 0 and the counter is raised to at least 1: 0 becomes 1,
// 3 stays 3. choose_next_scene() is called after these writes, so an override can build on them.
void ConstructionMission::complete() {
  progression::write_int(mission_frame().skip_key, 1);
  if (frame_.unlock) {
    progression::write_int(progression::mission_level_threshold(frame_.unlock->level), 0);
    progression::raise_to_at_least(progression::Video_Counter_to_Unlock, frame_.unlock->counter);
  }
  play_scene_switch();
  hand_over(choose_next_scene());
}
