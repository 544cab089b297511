/*
 * Plays the wrecking crane's mission as a chain of tween callbacks. The arrival asks for a tap,
 * the tap picks a row of kSwings, and wind_up and impact then call each other until the three
 * swings of that row are done. The first row ends with a drive to the second spot and another
 * wait, the second with the fall of the building and the finale. The tap and swing numbers travel
 * in the callbacks, not in fields, while the hit effects and stone bursts run beside the tweens as
 * routines that the swings do not wait for.
 */
#include "missions/destruction/Destruction_Scene_01.h"

#include "missions/mission_steps.h"
#include "missions/destruction/stones.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;

namespace {

// The stops run towards smaller x: the crane halts at 420, rolls on to 100 for the second tap and
// leaves at -1600.
constexpr float kArrivalX = 420, kSecondSpotX = 100, kExitX = -1600;
constexpr double kArrivalSeconds = 2.5, kMoveSeconds = 2, kExitSeconds = 3.5;
constexpr double kFirstPromptPeriod = 10, kTapAgainDelay = 1.2, kTapAgainPeriod = 10;
constexpr float kBoomAngle = -15;
constexpr double kBoomSeconds = 0.35, kRodSeconds = 0.45;
// Counted from the start of a wind-up. With 0.4 s the hit is heard just before the rod lands at
// 0.45 s, so the two must be tuned together.
constexpr double kHitDelay = 0.4, kLateHitDelay = 0.7;
constexpr int kVibrationMs = 100;
constexpr float kStoneScaleMin = 0.12f, kStoneScaleMax = 0.22f;
constexpr double kStoneGap = 0.01;
constexpr double kFinaleWait = 2.5;

// Turns to an absolute local angle, not by an amount. Without a callback none is registered, so an
// empty function is never handed to the tween.
void turn(GameObject& part, float z, double seconds, Ease ease, std::function<void()> done = {}) {
  TweenHandle t = tween::local_rotate(part.transform(), {0, 0, z}, seconds).set_ease(ease);
  if (done) t.on_complete(std::move(done));
}

}  // namespace

Destruction_Scene_01::Destruction_Scene_01()
    : Registered({.number = 1, .level_keys = {2}, .truck_at_start = 0,
                  .next_button_target = "Destruction Scene 02", .completion_percentage = 1,
                  .finale_step = "Show_Completion_Screen"}) {
  EXPOSE_METHODS(&Destruction_Scene_01::DemolishingCrane_Button_Func, &Destruction_Scene_01::Play_Vibration_01,
                 &Destruction_Scene_01::Play_Vibration_02, &Destruction_Scene_01::Effecting_Building);
  REQUIRE_FIELDS(DemolishingCrane_Holder, DemolishingCrane_Static, DemolishingCrane_Animation, Hand_Indication,
                 Base_of_Rod, Moving_Rod, Original_Building, Effected_Building, Logo_Holder, Pillar_01, Pillar_02,
                 Stone_01, Stone_02, Stone_03, Stone_Parent);
  // The highest index in kSwings is 20, hence 21 pieces; at() in impact throws on a shorter list.
  require_list("All_Items_Array", All_Items_Array, 21);
  REQUIRE_FIELDS(Stone_Crushing_Particles, Dust_Small_Particles, Dust_Particles, Fuel_Button_Sound, Building_Hit_Sound,
                 Building_Collaps_Sound, Tap_On_Ball_Sound);
}

Machine Destruction_Scene_01::crane() const {
  return {DemolishingCrane_Holder, DemolishingCrane_Static, DemolishingCrane_Animation, Hand_Indication};
}

void Destruction_Scene_01::Start_01() {
  show_working(crane(), true);
  Vehicle_Come_In_Scene();
}

void Destruction_Scene_01::Vehicle_Come_In_Scene() {
  arrive_and_wait_for_tap(crane(), kArrivalX, kArrivalSeconds, 0.75, Tap_On_Ball_Sound, kFirstPromptPeriod);
}

// Despite its name this replays the arrival and leaves the building alone; building_falls does the
// change.
void Destruction_Scene_01::Effecting_Building() { Vehicle_Come_In_Scene(); }

void Destruction_Scene_01::DemolishingCrane_Button_Func() {
  if (!take_tap(crane(), 2)) return;
  // Taps count from 1 and rows from 0: the second tap plays row 1. The limit of 2 above matches
  // the rows of kSwings, which are indexed without a bounds check.
  wind_up(Button_Press_Counter - 1, 0);
}

// First half of a swing. The boom takes 0.35 s and the rod 0.45 s, so the rod carries the callback
// and the boom is already at -15 when impact runs.
void Destruction_Scene_01::wind_up(int tap, int swing) {
  Play_Vibration_01();
  turn(*Base_of_Rod, kBoomAngle, kBoomSeconds, Ease::OutBounce);
  turn(*Moving_Rod, kSwings[tap][swing].rod_angle, kRodSeconds, Ease::OutBounce, [this, tap, swing] { impact(tap, swing); });
}

// Second half of a swing. For tap 0, swing 0 it shows pieces 0 to 3, both ends included, throws
// stones at (-35, 210, 0) and brings boom and rod back in 0.7 s.
void Destruction_Scene_01::impact(int tap, int swing) {
  const Swing& s = kSwings[tap][swing];
  for (int piece = s.first_piece; piece <= s.last_piece; ++piece) All_Items_Array.at(piece)->set_active(true);
  start_routine(Stone_Instantiate(s.burst));
  Play_Shake_Effect();
  turn(*Base_of_Rod, 0, s.return_seconds, Ease::Linear);
  turn(*Moving_Rod, 0, s.return_seconds, Ease::Linear, [this, tap, swing] {
    // Swings 0 and 1 lead to the next one; swing 2 closes the row, and the tap decides between a
    // second round and the fall.
    if (swing + 1 < 3) wind_up(tap, swing + 1);
    else if (tap == 0) end_of_first_tap();
    else building_falls();
  });
}

void Destruction_Scene_01::Play_Vibration_01() { start_routine(hit_effect(kHitDelay)); }
void Destruction_Scene_01::Play_Vibration_02() { start_routine(hit_effect(kLateHitDelay)); }

Routine Destruction_Scene_01::hit_effect(double delay) {
  co_await wait_seconds(delay);
  Application::vibrate(kVibrationMs);
  Stone_Crushing_Particles->play();
  Dust_Small_Particles->play();
  Fuel_Button_Sound->play();
  Building_Hit_Sound->play();
}

// Each burst counts its own eight stones, so two bursts that overlap neither stop short nor run on.
Routine Destruction_Scene_01::Stone_Instantiate(Vec3 pos) {
  for (int stone = 1; stone <= kStonesPerBurst; ++stone) {
    // The field mirrors the local count; the loop and the names Stone_1 to Stone_8 depend on the
    // local one alone.
    stone_counter = stone;
    co_await wait_seconds(kStoneGap);
    destruction_stones::spawn(Stone_Prefeb, *Stone_Parent, pos, kStoneScaleMin, kStoneScaleMax,
                              "Stone_" + std::to_string(stone));
  }
  stone_counter = 0;
}

void Destruction_Scene_01::end_of_first_tap() {
  Moving_Rod->transform().set_local_euler_angles({0, 0, 0});
  show_working(crane(), true);
  Instant_Triggers_Script::Play_On_Live_Instance();
  Truck_Sound->play();
  tween::local_move_x(DemolishingCrane_Holder->transform(), kSecondSpotX, kMoveSeconds).set_ease(Ease::Linear).on_complete([this] {
    show_working(crane(), false);
    Truck_Sound->stop();
    // The next tap is asked for inside this callback, so the drive and the settling come first.
    settle_after_stage(crane(), [this] {
      wait_for_the_next_tap(crane(), std::nullopt, kTapAgainDelay, kTapAgainPeriod);
    });
  });
}

// Runs after the sixth swing and swaps the building's two whole objects for its loose pieces.
void Destruction_Scene_01::building_falls() {
  Moving_Rod->transform().set_local_euler_angles({0, 0, 0});
  Original_Building->set_active(false);
  Effected_Building->set_active(false);
  Logo_Holder->set_active(true);
  Dust_Particles->play();
  // The six swings have already shown pieces 0 to 20. What is new here is the collider and the
  // Dynamic body type, which hands each piece over to physics so that it drops.
  for (const Ref<GameObject>& piece : All_Items_Array) {
    piece->set_active(true);
    mission_steps::component_of<BoxCollider2D>(*piece).set_enabled(true);
    mission_steps::component_of<RigidBody2D>(*piece).set_body_type(RigidbodyType2D::Dynamic);
  }
  Building_Collaps_Sound->play();
  for (const Ref<GameObject>& part : {Pillar_01, Pillar_02, Stone_01, Stone_02, Stone_03}) part->set_active(true);
  start_routine(fall_finale());
}

Routine Destruction_Scene_01::fall_finale() {
  Instant_Triggers_Script::Play_On_Live_Instance();
  // The fall gets 2.5 s before the finale starts and the crane drives off.
  co_await wait_seconds(kFinaleWait);
  finale();
  drive_out(crane(), kExitX, kExitSeconds);
}
