#pragma once
#include <functional>
#include <initializer_list>
#include <vector>

#include "missions/construction/LifterPlatform.h"
#include "missions/construction/LoadedTruckMission.h"

// The lifter scenes (10 to 13): a truck whose parts leave from a lifting platform, one list of parts
// placed in batches. At its arrival the still art settles in two scale steps and the platform rises;
// a stage end settles the art again; the last lowers the platform (scene 10's stays up) before the
// bursts and the drive-out.
class LifterTruckMission : public LoadedTruckMission, public LifterPlatform {
 public:
  part_placement::PartList Pillar_01;  // the parts, in placement order
  std::vector<engine::Vec3> Position_Array_01;
  part_placement::PartList Static_Truck_Bricks_Array, Animation_Truck_Bricks_Array;  // the load, one item a part
  float scale_amount = 0.6f;  // what a part gains (or grows by) while it is lifted

  // The frame values every lifter scene shares, set on the scene's own: truck 8 with its
  // "DropSide_Button_Func", the counter from -1, the drive in to x 150 over 4 s and out to x 1500 over
  // 4 s on the animated art, its wheels turning a full turn forward on the way in, standing at the stop
  // and turning back on the way out.
  [[nodiscard]] static ConstructionFrame lifter_frame(ConstructionFrame own);

 protected:
  enum class GateOpens { AtTheRaisesStart, WhenThePlatformIsUp };
  // `parts` is the size of the part list and of the load; `prompt` the scene's field of the sound
  // that asks for the first tap.
  LifterTruckMission(ConstructionFrame frame, int stages, int parts, const engine::Ref<engine::AudioSource>& prompt,
                     GateOpens gate);

  // The still art's two scale steps after a stage: to `size` over 0.2 s after 1.4 s, then back to 0.8
  // over 0.3 s; then `done`.
  void settle_still_art(float size, std::function<void()> done);
  // The end of a batch but the last: the still art settles, then the gate, the hand and Tap_Again_Sound.
  // Pillar_Index keeps its place in the one list.
  void wait_for_the_next_batch();
  // The end of the last batch: the platform comes down; at the bottom `at_the_bottom` runs, then the finale.
  void lower_then_finale(std::function<void()> at_the_bottom);
  // Each burst with element 0 of Task_Completetion_Sound, all at once.
  void play_bursts(std::initializer_list<const engine::Ref<engine::ParticleSystem>*> bursts);

 private:
  // The parts' places in the scene data become their hop targets.
  void start_own_objects() override;
  // The vehicle stops, its still art settles, the platform rises, and the gate opens with the hand and
  // the prompt as the scene says.
  void arrive() override;

  const engine::Ref<engine::AudioSource>& prompt_;
  GateOpens gate_;
};
