/*
 * Clears two bush piles with the shredder and loader of the shared mission, with an optional tree
 * extractor in front. Start_01 begins with the shredder; Start_00 puts the extractor first, whose
 * drive out ends by calling Start_01, so both entries join there. crush makes the first pile at
 * stage 2 and moves the shredder on to wait for another tap, and at the other stage makes the
 * second pile and sends it away. The tree is pulled by walking a table, one row per tween
 * completion.
 */
#include "missions/destruction/Destruction_Scene_04.h"

#include <array>

#include "missions/destruction/destruction_level_chain.h"
#include "platform/anim/tween.h"
#include "shell/Instant_Triggers_Script.h"

using namespace engine;

namespace {

constexpr float kSecondPileX = -475;
constexpr double kToSecondPileDelay = 0.75, kToSecondPileSeconds = 0.75;
constexpr double kTapAgainDelay = 1.2;
constexpr float kExtractorArrivalX = 400, kExtractorGoneX = -2500;
constexpr double kExtractorArrivalSeconds = 2, kExtractorLeaveSeconds = 2, kExtractorWheelSeconds = 1.25;

// The extractor's pull, one row per move, each started when the one before ends; a row turns up to two
// parts (by number: 1..3 the arm's parts, 4 and 5 the jaws) with the tween library's default ease.
struct PullMove {
  std::array<std::pair<int, float>, 2> turns;
  int count;
  double seconds;
  int loops;
  bool tree_comes_out;  // the standing tree gives way to the pulled one as this move starts
};
// Angles are absolute, so a later row for the same part replaces the earlier one: part 2 goes to
// 70, then 55, then 15. The jaws spread to -35 and 35 and return to 0 before the tree is swapped.
// The swap row turns part 3 to 1.5 twice in 0.15 s each, a short jerk before the pull to 45. The
// nine rows take 6.55 s together.
constexpr std::array<PullMove, 9> kPull = {{
    {{{{2, 70}}}, 1, 1.2, 1, false},
    {{{{1, -50}}}, 1, 1, 1, false},
    {{{{2, 55}}}, 1, 0.7, 1, false},
    {{{{4, -35}, {5, 35}}}, 2, 0.75, 1, false},
    {{{{4, 0}, {5, 0}}}, 2, 0.25, 1, false},
    {{{{3, 1.5f}}}, 1, 0.15, 2, true},
    {{{{3, 45}}}, 1, 1, 1, false},
    {{{{2, 15}}}, 1, 0.85, 1, false},
    {{{{1, -10}}}, 1, 0.5, 1, false},
}};

}  // namespace

// Two trips per pile, in order. The second column reaches 0 on the last trip to each pile, while
// the third keeps rising across both, from 0.4 to 1. Only the final row carries kLeaveX and true.
const std::vector<LoaderTrip> Destruction_Scene_04::kTrips = {
    {0, 0.9f, 0.4f, LoaderTrips::kWorkX, false},
    {0, 0, 0.6f, 75, false},
    {1, 0.9f, 0.8f, 75, false},
    {1, 0, 1, LoaderTrips::kLeaveX, true},
};

// The mission stores the level key of its own card and that of the card after it, so that finishing it
// opens the next card.
Destruction_Scene_04::Destruction_Scene_04()
    : Registered({.number = 4, .level_keys = {4, 5}, .truck_at_start = 3,
                  .next_button_target = "Destruction Scene 03", .completion_percentage = 0},
                 {.shredder_taps = 3, .crawl_seconds = 15, .praise_after_crawl = true, .leave_delay = 0.75},
                 kTrips, {.bucket_scale = 1.2f, .first_bite_plain_ease = false}) {
  EXPOSE_METHODS(&Destruction_Scene_04::Start_00, &Destruction_Scene_04::Vehicle_Come_In_Scene_00,
                 &Destruction_Scene_04::TreeExtractor_Button_Func);
  REQUIRE_FIELDS(DebrisLayer_Bush_01, DebrisLayer_Bush_02, TreeExtractor_Holder, TreeExtractor_Static,
                 TreeExtractor_Animation, Hand_Indication_TreeExtractor, TreeExtractor_Wheel_01, TreeExtractor_Wheel_02,
                 Moving_Rod_Extractor_01, Moving_Rod_Extractor_02, Moving_Rod_Extractor_03, Jaw_01, Jaw_02,
                 Tree_Standing, Tree_Demo, Debris_Dust_Particles_01, Debris_Dust_Particles_02, Loader_Dust_Particles,
                 Tap_to_Pluck_Bush_Sound, Construction_Images);
}

Machine Destruction_Scene_04::extractor() const {
  return {TreeExtractor_Holder, TreeExtractor_Static, TreeExtractor_Animation, Hand_Indication_TreeExtractor};
}

// The extractor is listed beside the shredder and loader even when the scene starts with Start_01
// and makes no use of it.
std::vector<Machine> Destruction_Scene_04::machines() const { return {shredder(), loader(), extractor()}; }

void Destruction_Scene_04::stop_start_effects() {
  stop_all({Debris_Dust_Particles_01, Debris_Dust_Particles_02, Debris_Falling_Particles, Stone_Crushing_Particles,
            End_Particles_01, End_Particles_02, Loader_Dust_Particles});
}

void Destruction_Scene_04::Start_01() {
  Shreder_Holder->set_active(true);
  show_working(shredder(), true);
  Vehicle_Come_In_Scene();
}

void Destruction_Scene_04::crush(int stage) {
  // Stage 2 is the first pile. Afterwards the shredder waits 0.75 s, drives 0.75 s to the second
  // pile and asks for another tap, so its truck sound lasts 1.5 s.
  if (stage == 2) {
    crush_into(*DebrisLayer_Bush_01, *Debris_Dust_Particles_01, kPileScale, [this] {
      Stone_Crushing_Particles->stop();
      Truck_StoneCrush_Sound->stop();
      Debris_Dust_Particles_01->stop();
      Instant_Triggers_Script::Play_On_Live_Instance();
      Truck_Sound->play();
      tween::local_move_x(Shreder_Holder->transform(), kSecondPileX, kToSecondPileSeconds)
          .set_delay(kToSecondPileDelay)
          .set_ease(Ease::Linear)
          .on_complete([this] {
            Truck_Sound->stop();
            shredder_waits(Tap_Again_Sound, kTapAgainDelay);
          });
    });
    // Without this return the second pile would be started along with the first.
    return;
  }
  // No further tap follows this pile, so the callback goes straight to the shredder's exit.
  crush_into(*DebrisLayer_Bush_02, *Debris_Dust_Particles_02, kPileScale, [this] {
    Stone_Crushing_Particles->stop();
    Truck_StoneCrush_Sound->stop();
    Debris_Dust_Particles_02->stop();
    show_working(shredder(), true);
    Instant_Triggers_Script::Play_On_Live_Instance();
    shredder_leaves();
  });
}

std::string Destruction_Scene_04::level_chain_and_next_scene() {
  return destruction_chain::after_bush_clearing(Construction_Images);
}

// The tree extractor's stage, which a scene enters by calling Start_00 instead of waiting for the
// shredder: the shredder comes only when the extractor has left.
void Destruction_Scene_04::Start_00() {
  // A start of the shredder still pending under this name would bring it in beside the extractor.
  // extractor_leaves calls Start_01 directly instead.
  cancel_invoke("Start_01");
  TreeExtractor_Holder->set_active(true);
  show_working(extractor(), true);
  Vehicle_Come_In_Scene_00();
}

void Destruction_Scene_04::Vehicle_Come_In_Scene_00() {
  arrive_and_wait_for_tap(extractor(), kExtractorArrivalX, kExtractorArrivalSeconds, 0, Tap_to_Pluck_Bush_Sound,
                          kPromptPeriod);
}

void Destruction_Scene_04::TreeExtractor_Button_Func() {
  // One tap is enough: it starts the whole chain of moves, and a second chain would turn the same
  // parts at the same time.
  if (!take_tap(extractor(), 1)) return;
  show_working(extractor(), false);
  Truck_StoneCrush_Sound->play();
  Truck_Sound->play();
  pull_tree(0);
}

// Starts one row and returns; the completion calls it with the next step. Step 9, one past the
// last row, ends the chain and sends the extractor off.
void Destruction_Scene_04::pull_tree(std::size_t step) {
  if (step == kPull.size()) return extractor_leaves();
  const PullMove& move = kPull[step];
  if (move.tree_comes_out) {
    Tree_Standing->set_active(false);
    Tree_Demo->set_active(true);
  }
  // The order must match the part numbers in kPull, which start at 1: part 4 is parts[3], Jaw_01.
  const Ref<GameObject> parts[] = {Moving_Rod_Extractor_01, Moving_Rod_Extractor_02, Moving_Rod_Extractor_03, Jaw_01, Jaw_02};
  TweenHandle last;
  for (int i = 0; i < move.count; ++i) {
    const auto& [part, angle] = move.turns[static_cast<std::size_t>(i)];
    // Turns of one row share duration and loops, so the handle of the last one stands for the
    // whole row. A row needs at least one turn, otherwise no tween would carry the chain on.
    last = tween::local_rotate(parts[part - 1]->transform(), {0, 0, angle}, move.seconds).set_loops(move.loops, LoopType::Restart);
  }
  last.on_complete([this, step] { pull_tree(step + 1); });
}

void Destruction_Scene_04::extractor_leaves() {
  Truck_StoneCrush_Sound->stop();
  for (const Ref<GameObject>& wheel : {TreeExtractor_Wheel_01, TreeExtractor_Wheel_02}) {
    wheel->transform().set_local_euler_angles({0, 0, 0});
    // From 0 to -720 is two full turns; FastBeyond360 keeps the tween from taking the shortest
    // way, which would be no turn at all.
    tween::local_rotate(wheel->transform(), {0, 0, -720}, kExtractorWheelSeconds, RotateMode::FastBeyond360).set_ease(Ease::Linear);
  }
  Truck_Sound->play();
  tween::local_move_x(TreeExtractor_Holder->transform(), kExtractorGoneX, kExtractorLeaveSeconds).set_ease(Ease::Linear).on_complete([this] {
    Truck_Sound->stop();
    // The shredder's part begins here, once the extractor has reached x -2500.
    Start_01();
  });
}
