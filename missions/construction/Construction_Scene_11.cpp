#include "missions/construction/Construction_Scene_11.h"

#include "platform/core/facades.h"

using namespace engine;
using namespace part_placement;

namespace {

constexpr int kStages = 3;
constexpr int kFirstPart[kStages + 1] = {0, 15, 30, 43};  // the parts of stage s: kFirstPart[s] up to the next
constexpr Vec3 kPickUp{600, -65, 0};

// The scene's frame values on the lifter scenes' shared ones.
const ConstructionFrame kFrame = LifterTruckMission::lifter_frame({
    .scene = 11, .next_scene = "Construction Scene 12", .next_button = true, .end_particles_delay = 2,
    .completion_delay = 3.75});

// Each part turns to stand upright as it hops.
Flight wood_flight(float scale_amount) {
  return {.interval = 0.2, .grow = {Resize::Kind::By, scale_amount, 0.1}, .load_moment = LoadMoment::AtTheTop,
          .rise = 100, .rise_seconds = 0.15, .turn = {Turn::Kind::ToAngle, 90, 0.25}, .jump_height = 200,
          .jump_seconds = 0.4, .jump_ease = Ease::Linear, .settle = {Resize::Kind::By, -scale_amount, 1.5},
          .move_sound = MoveSound::OnLanding};
}

}  // namespace

Construction_Scene_11::Construction_Scene_11()
    : Registered(kFrame, kStages, kFirstPart[kStages], Tap_To_Apply_WoodParts_Sound, GateOpens::WhenThePlatformIsUp) {
  EXPOSE_METHODS(&Construction_Scene_11::DropSide_Button_Func, &Construction_Scene_11::Task_Particles_Play);
  REQUIRE_FIELDS(Hit_01, Hit_02, Hit_03, Hit_04, Tap_To_Apply_WoodParts_Sound);
}

// Each tap puts the parts of this stage and the later ones at the pick-up point, unturned.
void Construction_Scene_11::DropSide_Button_Func() {
  const std::optional<int> stage = begin_tap({1});
  if (!stage) return;
  Debug::log("Button_Press_Counter = " + std::to_string(*stage));
  start_stage({&Pillar_01, &Position_Array_01, nullptr, kAllParts, kFirstPart[*stage + 1] - 1, wood_flight(scale_amount)},
              {kPickUp, kFirstPart[*stage], 0.0f});
}

// At the moment the stage's last part starts its hop.
void Construction_Scene_11::stage_done() {
  if (Button_Press_Counter < kStages - 1) return wait_for_the_next_batch();
  lower_then_finale([this] {
    invoke("Task_Particles_Play", 0.5);
    invoke("Task_Particles_Play", 2);
  });
}

void Construction_Scene_11::Task_Particles_Play() { play_bursts({&Hit_01, &Hit_02, &Hit_03, &Hit_04}); }
