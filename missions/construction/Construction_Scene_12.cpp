#include "missions/construction/Construction_Scene_12.h"

#include "missions/construction/level_list.h"
#include "platform/core/facades.h"
#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"

using namespace engine;
using namespace part_placement;

namespace {

constexpr int kStages = 2;
constexpr int kFirstBrick[kStages + 1] = {0, 10, 19};  // the bricks of stage s: kFirstBrick[s] up to the next
constexpr Vec3 kPickUp{600, -65, 0};

// The scene's frame values on the lifter scenes' shared ones: the completion is "Show_Congratulation"
// and hands over at once.
const ConstructionFrame kFrame = LifterTruckMission::lifter_frame({
    .scene = 12, .unlock = LevelUnlock{7, 6}, .next_scene = "Construction Scene 13", .end_particles_delay = 1.75,
    .completion_delay = 4, .hand_over_wait = std::nullopt, .completion = "Show_Congratulation"});

// A brick's load item leaves as it is lifted; its hop is short and quick.
Flight bricks_flight(float scale_amount) {
  return {.interval = 0.2, .grow = {Resize::Kind::By, scale_amount, 0.1}, .load_moment = LoadMoment::WithTheLift,
          .rise = 100, .rise_seconds = 0.1, .jump_height = 200, .jump_seconds = 0.3, .jump_ease = Ease::Linear,
          .settle = {Resize::Kind::By, -scale_amount, 1.5}, .move_sound = MoveSound::OnLanding};
}

}  // namespace

Construction_Scene_12::Construction_Scene_12()
    : Registered(kFrame, kStages, kFirstBrick[kStages], Tap_To_Apply_Bricks_Sound, GateOpens::WhenThePlatformIsUp) {
  EXPOSE_METHODS(&Construction_Scene_12::DropSide_Button_Func);
  REQUIRE_FIELDS(Hit_01, Hit_02, Hit_03, Tap_To_Apply_Bricks_Sound);
}

// Each tap puts the bricks of this stage and the later one at the pick-up point, unturned.
void Construction_Scene_12::DropSide_Button_Func() {
  const std::optional<int> stage = begin_tap({1, 2});
  if (!stage) return;
  Debug::log("Button_Press_Counter = " + std::to_string(*stage));
  start_stage({&Pillar_01, &Position_Array_01, nullptr, kAllParts, kFirstBrick[*stage + 1] - 1, bricks_flight(scale_amount)},
              {kPickUp, kFirstBrick[*stage], 0.0f});
}

// At the moment the stage's last brick starts its hop.
void Construction_Scene_12::stage_done() {
  if (Button_Press_Counter == 0) return wait_for_the_next_batch();
  lower_then_finale([this] { play_bursts({&Hit_01, &Hit_02, &Hit_03}); });
}

// The level chain moves one entry on in the list of the category in play, and the truck with it; in
// neither category it stays. The game goes on to scene 13 in every case.
std::string Construction_Scene_12::choose_next_scene() {
  if (AdsIdsDef::Is_Construction) {
    level_list::move_on(Construction_Images, true);
    level_list::store_truck_of_position();
  } else if (AdsIdsDef::Is_Destruction) {
    level_list::move_on(Destruction_Images, false);
    const auto truck = level_list::destruction_truck_for(progression::read_string(progression::Next_Scene_Automatically));
    if (truck) progression::write_int(progression::Selected_Destruction_Truck, *truck);
  }
  return frame().next_scene;
}
