#pragma once
#include "platform/anim/animator.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/slider.h"
#include "platform/ui/widgets/text.h"
#include "shell/scene_fields.h"

// What the two managers of a track share: the HUD references, the fuel tank, the furthest distance
// shown, and the two checks that end a run as lost (the roof on the ground, the tank empty). A check
// waits its delay of game time; a time scale of 0 holds it.
class RaceManagerBase : public engine::Behaviour, public SceneFields {
 public:
  engine::Ref<engine::Text> DistanceTXT;
  engine::Ref<engine::Text> RecordTXT;  // not written
  engine::Ref<engine::Text> CoinTXT;
  engine::Ref<engine::Text> FuelTXT;
  engine::Ref<engine::Text> LastRecord;
  engine::Ref<engine::Slider> FuelSlider;
  engine::Ref<engine::Slider> DitanceSlider;
  float TotalFuel = 100;
  float FuelTime;  // seconds between fuel ticks
  engine::Ref<engine::AudioSource> coinSound;  // optional
  engine::Ref<engine::GameObject> coinAwardedBox;
  engine::Ref<engine::Text> awardedText;
  engine::Ref<engine::Animator> awardAnimator;
  engine::Ref<engine::GameObject> youWinMenu;
  engine::Ref<engine::GameObject> youLostMenu;
  int winnerAwardedCoins = 30000;
  bool isDead = false;        // the roof touches the ground (the roof sensor writes it)
  bool fuelFinished = false;  // the tank ran dry

  // Refills the tank to `value` (not an addition). A refill while an out-of-fuel check is pending
  // clears it: the run goes on.
  void AddFuel(int value);
  // Starts the roof check: the run is lost when the roof is still down when it ends. A new start
  // replaces a pending one, so the time counts from the latest contact.
  void StartDead();
  // Starts the out-of-fuel check unless one is pending.
  void StartFuelFinish();

 protected:
  RaceManagerBase(float fuel_time, float fuel_per_tick, double dead_delay, double fuel_delay);

  // The end panel of a lost run; the time scale stops.
  void lose();
  // Shows x when it is beyond the furthest shown so far; true when it was.
  bool show_furthest(float x);
  void play_coin_sound();
  // Called when the roof check ends the run, before the panel shows.
  virtual void on_roof_loss() {}

  engine::Ref<engine::GameObject> player;
  bool Started = false;
  float FuelVal;  // fuel burnt per tick
  int Coins = 0;
  float DistanceTemp = 0;

 private:
  engine::Routine RoofCheck();
  engine::Routine FuelCheck();

  double dead_delay_;
  double fuel_delay_;
  engine::RoutineHandle roof_check_;
  engine::RoutineHandle fuel_check_;
};
