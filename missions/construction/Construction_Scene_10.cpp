#include "missions/construction/Construction_Scene_10.h"

#include "missions/mission_steps.h"
#include "platform/core/facades.h"

using namespace engine;
using namespace part_placement;

namespace {

constexpr int kStages = 4;
constexpr int kBricksPerStage = 16;
constexpr Vec3 kPickUp{600, -65, 0};

// The scene's frame values on the lifter scenes' shared ones: the completion is "Show_Congratulation"
// and hands over at once.
const ConstructionFrame kFrame = LifterTruckMission::lifter_frame({
    .scene = 10, .unlock = LevelUnlock{6, 5}, .next_scene = "Construction Scene 11", .end_particles_delay = 1.75,
    .completion_delay = 4, .hand_over_wait = std::nullopt, .completion = "Show_Congratulation"});

// The last two batches jump higher.
Flight bricks_flight(int stage, float scale_amount) {
  return {.interval = 0.25, .grow = {Resize::Kind::By, scale_amount, 0.1}, .load_moment = LoadMoment::AtTheTop,
          .rise = 100, .rise_seconds = 0.1, .jump_height = stage < 2 ? 150.0f : 200.0f, .jump_seconds = 0.5,
          .jump_ease = Ease::Linear, .settle = {Resize::Kind::By, -scale_amount, 1.5}, .move_sound = MoveSound::OnLanding};
}

}  // namespace

Construction_Scene_10::Construction_Scene_10()
    : Registered(kFrame, kStages, kStages * kBricksPerStage, Tap_To_Apply_Bricks_Sound, GateOpens::AtTheRaisesStart) {
  EXPOSE_METHODS(&Construction_Scene_10::DropSide_Button_Func);
  REQUIRE_FIELDS(Hit_01, Tap_To_Apply_Bricks_Sound);
}

// Each tap puts the bricks not yet placed at the pick-up point again and sends the next 16.
void Construction_Scene_10::DropSide_Button_Func() {
  const std::optional<int> stage = begin_tap({1, 0});
  if (!stage) return;
  Debug::log("Button_Press_Counter = " + std::to_string(*stage));
  start_stage({&Pillar_01, &Position_Array_01, nullptr, 0, kBricksPerStage * (*stage + 1) - 1,
               bricks_flight(*stage, scale_amount)},
              {kPickUp, kBricksPerStage * *stage});
}

// At the moment the batch's last brick starts its hop. The child may tap again at once, while the
// still art settles; its prompt follows the settling.
void Construction_Scene_10::stage_done() {
  const int stage = Button_Press_Counter;
  if (stage == kStages - 1) {
    end_stage(1);
    mission_steps::play_burst(*Hit_01);
    return finale();
  }
  end_stage(std::nullopt, true);
  wait_for_tap();
  settle_still_art(stage == 2 ? 0.9f : 0.8f, [this, stage] {
    (stage == 0 ? Tap_To_Apply_Bricks_Sound : Tap_Again_Sound)->play();
  });
}
