/*
 * Breaks five targets in the order of kTargets, one for each accepted tap. A tap reaches out the
 * arm, hammer runs the looping tweens, break_target frees the pieces, and move_on drives to the
 * next target and waits again, or last_target_finale closes the mission. Each step starts from the
 * completion of the one before and receives the target's index as an argument, so the tap counter
 * is read just once per round. The index selects both the table row and the dust system.
 */
#include "missions/destruction/Destruction_Scene_02.h"

#include "missions/mission_steps.h"
#include "missions/destruction/destruction_level_chain.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;
using mission_steps::component_of;

namespace {

constexpr float kArrivalX = 600;
constexpr double kArrivalSeconds = 2.5, kMoveSeconds = 2, kMoveDelay = 1, kExitSeconds = 3.5;
constexpr double kFirstPromptPeriod = 10, kTapAgainDelay = 1.2, kTapAgainPeriod = 10, kHintDelay = 1.2;
constexpr float kReachAngle = -6;
constexpr double kReachSeconds = 0.7;
// The hammering: the target shakes for 6 s while the arm beats six times 0.7 s and the hammer 40 times.
constexpr double kShakeSeconds = 6;
constexpr float kShakeStrength = 15, kShakeRandomness = 10;
constexpr int kShakeVibrato = 10;
constexpr float kElbowAngle = 15, kWristAngle = -25;
constexpr double kBeatSeconds = 0.7;
constexpr int kBeats = 6;
constexpr Vec3 kHammerTo{190, -195, 0};
// Forty strokes of 0.1 s make 4 s, which fits inside the six arm beats of 0.7 s, 4.2 s in all.
constexpr double kHammerSeconds = 0.1;
constexpr int kHammerStrokes = 40;
constexpr double kBarSeconds = 0.5, kBarFadeSeconds = 0.5;
constexpr double kFinaleWait = 1.5;
constexpr int kDustHiddenAfterMoveUpTo = 2;  // the dust of targets 1 and 2 goes when the machine moves on

}  // namespace

using D = Destruction_Scene_02;
// Rows hold pointers to members, so one static table serves any instance through this->*. The
// place in a row is where the machine goes after that target breaks: after target 0 the bar goes
// to 0.2 and the machine to x 425, y -105. Rows without a y keep the height. The x of the last row
// is the exit, which last_target_finale reads through back().
const std::array<D::Target, 5> D::kTargets = {{
    {&D::Pillar_02, &D::Pillar_02_Array, true, 0.2f, 425, -105},
    {&D::Stone_01, &D::Stone_01_Array, false, 0.4f, 300, std::nullopt},
    {&D::Stone_02, &D::Stone_02_Array, false, 0.6f, 95, std::nullopt},
    {&D::Stone_03, &D::Stone_03_Array, false, 0.8f, -90, std::nullopt},
    {&D::Pillar_01, &D::Pillar_01_Array, true, 1, -1400, std::nullopt},
}};

Destruction_Scene_02::Destruction_Scene_02()
    : Registered({.number = 2, .level_keys = {3}, .truck_at_start = 1,
                  .next_button_target = "Destruction Scene 02", .completion_percentage = 0}) {
  EXPOSE_METHODS(&Destruction_Scene_02::DemolishingCrane_Button_Func);
  REQUIRE_FIELDS(DemolishingCrane_Holder, DemolishingCrane_Static, DemolishingCrane_Animation, Hand_Indication,
                 Moving_Rod_01, Moving_Rod_02, Moving_Rod_03, Moving_Rod_ToFro, Pillar_02, Stone_01, Stone_02, Stone_03,
                 Pillar_01, Pillar_02_Array, Stone_01_Array, Stone_02_Array, Stone_03_Array, Pillar_01_Array);
  // break_target and move_on index this list by target, so its length follows the table; a new row
  // needs its own dust system.
  require_list("Dust_Particles_Array", Dust_Particles_Array, kTargets.size());
  REQUIRE_FIELDS(Pillar_Crushing_Particles, Stone_Crushing_Particles, Truck_StoneCrush_Sound, Falling_Stone_Sound,
                 Tap_To_Crush_Sound, FillBar_Bg, FillBar_Filling, Construction_Images);
}

Machine Destruction_Scene_02::arm() const {
  return {DemolishingCrane_Holder, DemolishingCrane_Static, DemolishingCrane_Animation, Hand_Indication};
}

// Two systems serve all five targets: 0 and 4 use the pillar one, 1 to 3 the stone one. hammer
// starts and break_target stops the system through the same row, so both reach the same one.
ParticleSystem& Destruction_Scene_02::crushing(const Target& target) const {
  return target.pillar ? *Pillar_Crushing_Particles : *Stone_Crushing_Particles;
}

void Destruction_Scene_02::Start_01() {
  show_working(arm(), true);
  Vehicle_Come_In_Scene();
}

void Destruction_Scene_02::Vehicle_Come_In_Scene() {
  // The callback brings up the bar. Its object is activated before the fade, and the filling
  // starts at 0 so that the later fills grow from empty.
  arrive_and_wait_for_tap(arm(), kArrivalX, kArrivalSeconds, 0.75, Tap_To_Crush_Sound, kFirstPromptPeriod, [this] {
    FillBar_Bg->game_object().set_active(true);
    tween::fade(*FillBar_Bg, 1, kBarFadeSeconds);
    FillBar_Filling->set_fill_amount(0);
  });
}

void Destruction_Scene_02::DemolishingCrane_Button_Func() {
  if (!take_tap(arm(), static_cast<int>(kTargets.size()))) return;
  // Tap 1 gives index 0. The value is captured by copy, so the running round keeps its target
  // whatever happens to the counter.
  const int target = Button_Press_Counter - 1;
  tween::local_rotate(Moving_Rod_01->transform(), {0, 0, kReachAngle}, kReachSeconds).set_ease(Ease::Linear).on_complete([this, target] {
    hammer(target);
  });
}

// Starts everything in parallel. The shake is set for 6 s but does not decide when the target
// breaks; the wrist's loops do.
void Destruction_Scene_02::hammer(int target) {
  const Target& t = kTargets[static_cast<std::size_t>(target)];
  tween::shake_position((this->*t.object)->transform(), kShakeSeconds, kShakeStrength, kShakeVibrato, kShakeRandomness, false, true)
      .set_ease(Ease::Linear);
  Play_Shake_Effect();
  crushing(t).play();
  Truck_StoneCrush_Sound->play();
  // The loops repeat as the tween library does by default.
  tween::local_rotate(Moving_Rod_02->transform(), {0, 0, kElbowAngle}, kBeatSeconds).set_ease(Ease::InOutSine).set_loops(kBeats);
  tween::local_move(Moving_Rod_ToFro->transform(), kHammerTo, kHammerSeconds).set_ease(Ease::Linear).set_loops(kHammerStrokes);
  // This tween carries the round forward: six beats of 0.7 s end after 4.2 s and call
  // break_target.
  tween::local_rotate(Moving_Rod_03->transform(), {0, 0, kWristAngle}, kBeatSeconds)
      .set_ease(Ease::InOutSine)
      .set_loops(kBeats)
      .on_complete([this, target] { break_target(target); });
}

void Destruction_Scene_02::break_target(int target) {
  const Target& t = kTargets[static_cast<std::size_t>(target)];
  crushing(t).stop();
  Truck_StoneCrush_Sound->stop();
  ParticleSystem& dust = *Dust_Particles_Array.at(static_cast<std::size_t>(target));
  dust.game_object().set_active(true);
  dust.play();
  // Back to rest at once, without a tween, so the next reach starts from 0 again.
  for (const Ref<GameObject>& rod : {Moving_Rod_01, Moving_Rod_02, Moving_Rod_03}) rod->transform().set_local_euler_angles({0, 0, 0});
  Falling_Stone_Sound->play();
  for (const Ref<GameObject>& piece : this->*t.pieces) {
    piece->set_active(true);
    // Pieces of a stone block also need their own picture switched on; for a pillar, activating
    // the piece is enough.
    if (!t.pillar) component_of<Image>(*piece).set_enabled(true);
    component_of<BoxCollider2D>(*piece).set_enabled(true);
    component_of<RigidBody2D>(*piece).set_body_type(RigidbodyType2D::Dynamic);
  }
  // Only the block's picture goes; its object stays active.
  if (!t.pillar) component_of<Image>(*(this->*t.object)).set_enabled(false);
  show_working(arm(), true);
  if (target + 1 < static_cast<int>(kTargets.size())) move_on(target);
  else start_routine(last_target_finale());
}

// Fills the bar while the machine still stands, then drives. The truck sound covers the 1 s delay
// as well as the 2 s move, so it stops 3 s after the break.
void Destruction_Scene_02::move_on(int target) {
  const Target& t = kTargets[static_cast<std::size_t>(target)];
  Instant_Triggers_Script::Play_On_Live_Instance();
  tween::fill(*FillBar_Filling, t.bar_after, kBarSeconds);
  Truck_Sound->play();
  Transform& holder = DemolishingCrane_Holder->transform();
  if (t.next_y) tween::local_move_y(holder, *t.next_y, kMoveSeconds).set_delay(kMoveDelay);
  // The follow-up hangs on the x move because every row has an x, while y is optional. Both share
  // delay and duration, so they end together.
  tween::local_move_x(holder, t.next_x, kMoveSeconds).set_delay(kMoveDelay).set_ease(Ease::Linear).on_complete([this, target] {
    Truck_Sound->stop();
    // Indices start at 0, so this holds for 0 and 1, the first two targets; the dust objects of
    // the later ones stay active.
    if (target < kDustHiddenAfterMoveUpTo) Dust_Particles_Array.at(static_cast<std::size_t>(target))->game_object().set_active(false);
    DemolishingCrane_Static->set_active(true);
    settle_after_stage(arm(), [this] {
      DemolishingCrane_Animation->set_active(false);
      wait_for_the_next_tap(arm(), kHintDelay, kTapAgainDelay, kTapAgainPeriod);
    });
  });
}

Routine Destruction_Scene_02::last_target_finale() {
  Instant_Triggers_Script::Play_On_Live_Instance();
  tween::fill(*FillBar_Filling, 1, kBarSeconds);
  // The bar needs 0.5 s to fill, so it stands full for about 1 s before it fades.
  co_await wait_seconds(kFinaleWait);
  // The callback holds its own reference to the image and does not need this object.
  Ref<Image> background = FillBar_Bg;
  tween::fade(*FillBar_Bg, 0, kBarFadeSeconds).on_complete([background] { background->game_object().set_active(false); });
  FillBar_Filling->set_fill_amount(0);
  finale();
  drive_out(arm(), kTargets.back().next_x, kExitSeconds);
}

std::string Destruction_Scene_02::level_chain_and_next_scene() {
  return destruction_chain::after_demolition_arm(Construction_Images);
}
