#pragma once
#include <functional>
#include <vector>

#include "missions/construction/LifterPlatform.h"
#include "missions/construction/LoadedTruckMission.h"

// The lifter scenes (10 to 13): a truck whose parts leave from a lifting platform. At its arrival the
// still art settles in two scale steps and the platform rises; a stage end settles the art again; the
// last lowers the platform (scene 10's stays up) before the bursts and the drive-out.
class LifterTruckMission : public LoadedTruckMission, public LifterPlatform {
 protected:
  enum class GateOpens { AtTheRaisesStart, WhenThePlatformIsUp };
  LifterTruckMission(ConstructionFrame frame, int stages, Load load);

  // The arrival: the vehicle stops, its still art settles, the platform rises, and the gate opens with
  // the hand and `prompt` when `gate` says.
  void arrive_and_raise(engine::AudioSource& prompt, GateOpens gate);
  // The still art's two scale steps after a stage: to `size` over 0.2 s after 1.4 s, then back to 0.8
  // over 0.3 s; then `done`.
  void settle_still_art(float size, std::function<void()> done);
  // Each burst with element 0 of Task_Completetion_Sound, all at once.
  void play_bursts(std::initializer_list<const engine::Ref<engine::ParticleSystem>*> bursts);
};
