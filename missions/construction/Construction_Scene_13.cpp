#include "missions/construction/Construction_Scene_13.h"

#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "services/ads/AdsManager.h"
#include "shell/OnOff_Script.h"

using namespace engine;
using namespace part_placement;

namespace {

constexpr int kParts = 8;
constexpr Vec3 kPickUp{110, -75, 0};
constexpr Vec3 kPickUpSize{0.4f, 0.4f, 0};
constexpr float kTitleY = 115;

// The scene's frame values on the lifter scenes' shared ones.
const ConstructionFrame kFrame = LifterTruckMission::lifter_frame({
    .scene = 13, .next_scene = "Construction Scene 14", .next_button = true, .end_particles_delay = 2,
    .completion_delay = 3.75});

// The parts wait small and grow to their full size on the way instead of shrinking back.
Flight mirrors_flight(float scale_amount) {
  return {.interval = 0.2, .load_moment = LoadMoment::WithTheLift, .rise = 100, .rise_seconds = 0.1,
          .jump_height = 200, .jump_seconds = 0.3, .jump_ease = Ease::Linear,
          .settle = {Resize::Kind::By, scale_amount, 1.5}, .move_sound = MoveSound::OnLanding};
}

}  // namespace

Construction_Scene_13::Construction_Scene_13()
    : Registered(kFrame, 1, kParts, Tap_To_Apply_Mirror_Sound, GateOpens::WhenThePlatformIsUp) {
  EXPOSE_METHODS(&Construction_Scene_13::DropSide_Button_Func);
  REQUIRE_FIELDS(Wood_Holder_02, Title_Holder, Hit_01, Hit_02, Hit_03, Tap_To_Apply_Mirror_Sound);
}

// The one tap: every part waits small and unturned on the platform; both halves of the mirror show.
void Construction_Scene_13::DropSide_Button_Func() {
  if (!begin_tap({1})) return;
  Debug::log("Button_Press_Counter = 0");
  start_stage({&Pillar_01, &Position_Array_01, nullptr, kAllParts, kParts - 1, mirrors_flight(scale_amount)},
              {kPickUp, 0, 0.0f, kPickUpSize});
  placement().show_holder_of(Pillar_01, kParts / 2);
}

// At the moment the last part starts its hop.
void Construction_Scene_13::stage_done() {
  lower_then_finale([this] {
    play_bursts({&Hit_01, &Hit_02, &Hit_03});
    show_the_title();
  });
}

// The second holder shows, and the title sign slides up to its place with its lights cycling.
void Construction_Scene_13::show_the_title() {
  Wood_Holder_02->set_active(true);
  Title_Holder->set_active(true);
  if (OnOff_Script* lights = Title_Holder->get_component<OnOff_Script>()) lights->set_enabled(true);
  else Debug::log_warning("Title_Holder carries no OnOff_Script: the title's lights stay as they are");
  tween::local_move_y(Title_Holder->transform(), kTitleY, 2);
}

void Construction_Scene_13::on_back_key() {
  if (!Exit_Panel->active_self())
    if (AdsManager* ads = AdsManager::Instance()) ads->ShowMREC();
  MissionBase::on_back_key();
}
