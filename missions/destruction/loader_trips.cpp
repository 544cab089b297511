/*
 * Plays the loader's work as a chain of tweens in which each completion callback starts the next
 * movement. After the drive-in, `wait_for_tap` opens the gate; a tap reaches `take_loader_step`
 * through the controller, and an even counter value runs the scoop. The scoop's last arm move
 * calls the controller's handler again, so the now odd counter leads on to the drive, the pour and
 * `after_pour`, which either waits for the next tap or reports that the loader has left. The
 * controller's counter is thus the one record of which trip and which half of it comes next.
 */
#include "missions/destruction/loader_trips.h"

#include <array>

#include "missions/destruction/destruction_prompts.h"
#include "platform/anim/tween.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;

namespace {

constexpr float kBackgroundX = 1478, kPlayLayerX = -365;  // the loading area
constexpr double kScrollSeconds = 1.25;
constexpr float kTruckParkX = 1200;
constexpr float kTruckBounceY = -185;
constexpr int kTruckBounces = 8;
constexpr double kDriveInSeconds = 2, kTripDriveSeconds = 1.25, kPourSeconds = 1.5, kBiteSeconds = 0.5;
constexpr double kArmBackDelay = 0.2;

// The scoop's arm moves, each 0.35 s after the one before; rods are numbered as the fields 01..03.
struct ArmTurn {
  int rod;
  float angle;
};
struct ScoopMove {
  std::array<ArmTurn, 2> turns;
  // Only this many entries of `turns` may be read. With a count of 1 the second entry is zeroed,
  // and its rod 0 would index the rod arrays at -1.
  int count;
  bool bite;  // the bucket takes its load as this move starts
};
// The angles are targets, not offsets: the last move sends rod 2 to the 45 degrees it already has.
// Seven moves of 0.35 s take 2.45 s, and the bite starts after four of them, at 1.4 s.
constexpr std::array<ScoopMove, 7> kScoop = {{
    {{{{1, 25}}}, 1, false},
    {{{{2, 40}}}, 1, false},
    {{{{2, 60}, {1, -10}}}, 2, false},
    {{{{3, 20}}}, 1, false},
    {{{{3, -75}, {2, 20}}}, 2, true},
    {{{{3, -90}, {2, 45}}}, 2, false},
    {{{{2, 45}}}, 1, false},  // a hold
}};
constexpr std::array<ArmTurn, 3> kPourArm = {{{2, 120}, {3, -25}, {1, -20}}};

void drive_x(GameObject& object, float x, double seconds, std::function<void()> done) {
  tween::local_move_x(object.transform(), x, seconds).set_ease(Ease::Linear).on_complete(std::move(done));
}

void show_working(GameObject& still, GameObject& moving, bool working) {
  still.set_active(!working);
  moving.set_active(working);
}

// Both wheels from 0 by whole turns: negative degrees turn clockwise.
void turn_wheels(GameObject& first, GameObject& second, float degrees) {
  for (GameObject* wheel : {&first, &second}) {
    // Starting from 0 keeps each drive a whole number of turns, whatever angle the previous drive
    // left behind.
    wheel->transform().set_local_euler_angles({0, 0, 0});
    tween::local_rotate(wheel->transform(), {0, 0, degrees}, kTripDriveSeconds, RotateMode::FastBeyond360)
        .set_ease(Ease::Linear);
  }
}

}  // namespace

Routine LoaderTrips::Loader_Working_Start() {
  co_await wait_seconds(1.5);
  tween::local_move_x(BG_Object->transform(), kBackgroundX, kScrollSeconds);
  tween::local_move_x(Holder_Object->transform(), kPlayLayerX, kScrollSeconds);
  // Shorter than the 1.25 s scroll, so the loader starts driving in while the background still has
  // 0.25 s to slide.
  co_await wait_seconds(1);
  Loader_Holder->set_active(true);
  show_working(*Loader_Static, *Loader_Animation, true);
  engine_sound().play();
  drive_x(*Loader_Holder, kWorkX, kDriveInSeconds, [this] {
    engine_sound().stop();
    show_working(*Loader_Static, *Loader_Animation, false);
    DropSide_Holder->set_active(true);
    show_working(*DropSide_Static, *DropSide_Animation, true);
    engine_sound().play();
    drive_x(*DropSide_Holder, kTruckParkX, kDriveInSeconds, [this] {
      engine_sound().stop();
      bounce_truck();
      show_working(*DropSide_Static, *DropSide_Animation, false);
      wait_for_tap();
      // The controller's counter may still hold its earlier taps; 0 makes the next tap the scoop
      // of trip 0.
      step_counter() = 0;
    });
  });
}

void LoaderTrips::take_loader_step(int& counter) {
  // The sign needs its own test: -1 / 2 is 0 in C++, which would pass as the first trip. With
  // three trips the values 0 to 5 are accepted, and 5 is the drive of trip 2.
  if (counter < 0 || counter / 2 >= static_cast<int>(trips_.size())) return;
  const int trip = counter / 2;
  const bool tap = counter % 2 == 0;
  // Moved on before the step runs, because the end of the scoop comes back here and must find the
  // odd value.
  counter += 1;
  set_loader_gate(false);
  if (tap) scoop(trips_[static_cast<std::size_t>(trip)], trip == 0 && style_.first_bite_plain_ease);
  else drive_and_pour(trips_[static_cast<std::size_t>(trip)]);
}

Routine LoaderTrips::Pick_Prompt() { return destruction_prompts::repeat_prompt(Tap_To_Pick_Debris_Sound, 0, kPickPromptPeriod); }

void LoaderTrips::scoop(const LoaderTrip& trip, bool plain_ease) {
  tap_click().play();
  show_working(*Loader_Static, *Loader_Animation, false);
  engine_sound().play();
  arm_moves(0, trip, plain_ease);
}

void LoaderTrips::arm_moves(std::size_t from, const LoaderTrip& trip, bool plain_ease) {
  // All moves are done. The controller's handler stands in for a second tap and brings control
  // back to `take_loader_step` for the drive.
  if (from == kScoop.size()) return Loader_Button_Func();
  const ScoopMove& move = kScoop[from];
  if (move.bite) bite(trip);
  const Ref<GameObject> rods[] = {Moving_Rod_01, Moving_Rod_02, Moving_Rod_03};
  const Ease ease = move.bite && plain_ease ? kDefaultEase : Ease::InOutSine;
  TweenHandle last;
  for (int i = 0; i < move.count; ++i) {
    const ArmTurn& turn = move.turns[static_cast<std::size_t>(i)];
    last = tween::local_rotate(rods[turn.rod - 1]->transform(), {0, 0, turn.angle}, kArmSeconds).set_ease(ease);
  }
  // The turns of one move start together and last equally long, so the last one's completion
  // stands for all of them. Each move needs at least one turn, or there would be no tween to carry
  // the chain on.
  last.on_complete([this, from, trip, plain_ease] { arm_moves(from + 1, trip, plain_ease); });
}

void LoaderTrips::bite(const LoaderTrip& trip) {
  tween::scale(pile(trip.pile).transform(), Vec3{trip.pile_after, trip.pile_after, 1}, kBiteSeconds);
  DebrisLayer_Demo->set_active(true);
  // The previous pour shrank this load to 0, so its size has to be set again at every bite.
  DebrisLayer_Demo->transform().set_local_scale({style_.bucket_scale, style_.bucket_scale, 1});
  Loader_Bucket_Swip_Sound->play();
  loader_dust().play();
}

void LoaderTrips::drive_and_pour(const LoaderTrip& trip) {
  turn_wheels(*Loader_Wheel_01, *Loader_Wheel_02, -360);
  engine_sound().play();
  drive_x(*Loader_Holder, kTruckX, kTripDriveSeconds, [this, trip] {
    TweenHandle last;
    const Ref<GameObject> rods[] = {Moving_Rod_01, Moving_Rod_02, Moving_Rod_03};
    for (const ArmTurn& turn : kPourArm)
      last = tween::local_rotate(rods[turn.rod - 1]->transform(), {0, 0, turn.angle}, kArmSeconds).set_ease(Ease::InOutSine);
    last.on_complete([this, trip] { pour(trip); });
  });
}

void LoaderTrips::pour(const LoaderTrip& trip) {
  Debris_Falling_Particles->play();
  Loader_Bucket_Drop_Sound->play();
  loader_dust().play();
  bounce_truck();
  tween::scale(DebrisLayer_InDropSide->transform(), Vec3{trip.load_after, trip.load_after, 1}, kPourSeconds);
  // The bucket empties in the same 1.5 s in which the truck's load grows, and its completion leads
  // on to the arm's return. That return ends 0.2 + 0.35 s later, so the loader drives off 2.05 s
  // after the pour began.
  tween::scale(DebrisLayer_Demo->transform(), Vec3{0, 0, 0}, kPourSeconds).on_complete([this, trip] {
    DebrisLayer_Demo->set_active(false);
    Debris_Falling_Particles->stop();
    Loader_Bucket_Drop_Sound->stop();
    Instant_Triggers_Script::Play_On_Live_Instance();
    TweenHandle last;
    for (const Ref<GameObject>& rod : {Moving_Rod_01, Moving_Rod_02, Moving_Rod_03})
      last = tween::local_rotate(rod->transform(), {0, 0, 0}, kArmSeconds).set_delay(kArmBackDelay).set_ease(Ease::InOutSine);
    last.on_complete([this, trip] { after_pour(trip); });
  });
}

void LoaderTrips::after_pour(const LoaderTrip& trip) {
  if (!trip.leaves) {
    turn_wheels(*Loader_Wheel_01, *Loader_Wheel_02, 720);
    drive_x(*Loader_Holder, trip.park_x, kTripDriveSeconds, [this] {
      // The engine sound started for the drive to the truck is not stopped during the pour; it
      // ends here.
      engine_sound().stop();
      wait_for_tap();
    });
    return;
  }
  turn_wheels(*Loader_Wheel_01, *Loader_Wheel_02, -720);
  engine_sound().play();
  drive_x(*Loader_Holder, trip.park_x, kTripDriveSeconds, [this] { loader_has_left(); });
}

void LoaderTrips::wait_for_tap() {
  set_loader_gate(true);
  Hand_Indication_Loader->set_active(true);
  start_pick_prompt();
}

void LoaderTrips::bounce_truck() {
  // Eight runs of 0.25 s make 2 s. No caller waits for them, so the first tap can already come
  // while the truck bounces.
  tween::local_move_y(DropSide_Holder->transform(), kTruckBounceY, 0.25).set_loops(kTruckBounces, LoopType::Restart);
}

