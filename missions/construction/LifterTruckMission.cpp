/*
 * Runs what the lifter scenes share between their own stages: the arrival, the wait between two
 * batches and the descent before the finale. Each is a chain in which the next step starts from
 * the completion callback of the one before, so the tap gate opens only after the still art has
 * settled.
 */
#include "missions/construction/LifterTruckMission.h"

#include "missions/mission_steps.h"

using namespace engine;
using mission_steps::ScaleStep;

namespace {

constexpr float kStillArtSize = 0.8f;
constexpr float kWheelTurn = 360;

}  // namespace

ConstructionFrame LifterTruckMission::lifter_frame(ConstructionFrame own) {
  own.tap_handler = "DropSide_Button_Func";
  own.truck = 8;
  own.counter_start = -1;
  own.entry = {150, 4};
  own.wheels = {.entry_turn = kWheelTurn, .stop_at_arrival = true, .exit_turn = -kWheelTurn};
  own.exit = {1500, 4};
  own.exit_working_art = true;
  return own;
}

LifterTruckMission::LifterTruckMission(ConstructionFrame frame, int stages, int parts, const Ref<AudioSource>& prompt,
                                       GateOpens gate)
    : LoadedTruckMission(std::move(frame), stages, {&Static_Truck_Bricks_Array, &Animation_Truck_Bricks_Array, parts, true}),
      prompt_(prompt),
      gate_(gate) {
  REQUIRE_FIELDS(Wood_Stick_01, Wood_Stick_02, Wood_Stick_03, Wood_Stick_04, Grill, Lifter_Sound);
  require_list("Pillar_01", Pillar_01, static_cast<std::size_t>(parts));
}

void LifterTruckMission::start_own_objects() { part_placement::record_places(Pillar_01, Position_Array_01); }

void LifterTruckMission::arrive() {
  stop_at_arrival();
  using K = ScaleStep::Kind;
  // Both steps aim at 0.8, so the second only holds that size: the raise starts 0.75 + 0.2 + 0.3 =
  // 1.25 s after arrival.
  mission_steps::scale_steps(*DropSide_Static, {{K::To, kStillArtSize, 0.2, 0.75}, {K::To, kStillArtSize, 0.3}}, [this] {
    auto open_gate = [this] {
      if (wait_for_tap()) prompt_->play();
    };
    // In the first case the gate opens while the platform is still moving, 2 s earlier than in the
    // other.
    if (gate_ == GateOpens::AtTheRaisesStart) {
      raise_lifter();
      open_gate();
    } else {
      raise_lifter(open_gate);
    }
  });
}

void LifterTruckMission::settle_still_art(float size, std::function<void()> done) {
  using K = ScaleStep::Kind;
  mission_steps::scale_steps(*DropSide_Static, {{K::To, size, 0.2, 1.4}, {K::To, kStillArtSize, 0.3}}, std::move(done));
}

void LifterTruckMission::wait_for_the_next_batch() {
  end_stage(std::nullopt, true);
  settle_still_art(kStillArtSize, [this] {
    if (wait_for_tap()) Tap_Again_Sound->play();
  });
}

void LifterTruckMission::lower_then_finale(std::function<void()> at_the_bottom) {
  // Unlike the wait between batches, this sets Pillar_Index back to 0.
  end_stage(std::nullopt);
  lower_lifter([this, at_the_bottom = std::move(at_the_bottom)] {
    at_the_bottom();
    finale();
  });
}

void LifterTruckMission::play_bursts(std::initializer_list<const Ref<ParticleSystem>*> bursts) {
  for (const Ref<ParticleSystem>* burst : bursts) {
    play_task_sound(0);
    mission_steps::play_burst(**burst);
  }
}
