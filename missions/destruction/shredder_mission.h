#pragma once
// What the two shredder-and-loader missions share: the shredder truck that comes in, crawls across the
// scene over the debris with the collector switched on, halts its blades and wheels, crushes what it
// swallowed into piles and drives off; then the loader's trips and the drop-side truck's exit.
#include <string>
#include <vector>

#include "missions/destruction/destruction_frame.h"
#include "missions/destruction/loader_trips.h"

// Where the two missions' shredders differ.
struct ShredderStyle {
  int shredder_taps;
  double crawl_seconds;       // to the far side, before the first item speeds it up
  bool praise_after_crawl;    // and the way back waits 1.2 s and takes 0.75 s instead of 0.5 s
  double leave_delay;         // before the shredder drives off after its last crush
};

class ShredderMission : public DestructionMission, public LoaderTrips {
 public:
  static constexpr double kPromptPeriod = 7;

  engine::Ref<engine::GameObject> Shreder_Holder, Shreder_Static, Shreder_Animation, Hand_Indication_Shreder;
  engine::Ref<engine::GameObject> Shreder_Collider;  // the collector's object, on only during the crawl
  engine::Ref<engine::GameObject> Shreder_Blade_01, Shreder_Blade_02, Shreder_Wheel_01, Shreder_Wheel_02;
  engine::Ref<engine::ParticleSystem> Stone_Crushing_Particles, End_Particles_01, End_Particles_02;
  engine::Ref<engine::AudioSource> Truck_StoneCrush_Sound, Tap_to_Crush_Sound;

  void Shreder_Button_Func();
  void Loader_Button_Func() override;
  void Vehicle_Come_In_Scene();

 protected:
  ShredderMission(DestructionValues values, ShredderStyle shredder, std::vector<LoaderTrip> trips, LoaderStyle loader);

  [[nodiscard]] Machine shredder() const;
  // The prompt while the shredder waits for its first tap.
  [[nodiscard]] virtual const engine::Ref<engine::AudioSource>& first_prompt() const = 0;
  // The shredder's stage for the counter after a tap: 1 the crawl, then the crushes.
  virtual void crush(int stage) = 0;
  // Crushes into a pile: the chips, the noise and the pile's dust, and after 0.6 s the pile grows to
  // `scale` in 3.5 s; `full` runs when it has.
  void crush_into(engine::GameObject& pile, engine::ParticleSystem& dust, float scale, std::function<void()> full);
  // After the last crush: wheels turning again, the shredder drives off, and the loader comes in.
  void shredder_leaves();
  // The shredder waits for its next tap with the hand shown.
  void shredder_waits(const engine::Ref<engine::AudioSource>& prompt, double first_delay);
  // Stops the scene start's particle systems.
  static void stop_all(std::initializer_list<engine::Ref<engine::ParticleSystem>> systems);

  engine::ParticleSystem& loader_dust() override = 0;
  engine::AudioSource& engine_sound() override { return *Truck_Sound; }
  engine::AudioSource& tap_click() override { return *Button_Sound.at(0); }
  void start_pick_prompt() override { start_routine(Pick_Prompt()); }
  void loader_has_left() override;
  int& step_counter() override { return Button_Press_Counter; }
  void set_loader_gate(bool open) override { set_gate(loader(), open); }
  [[nodiscard]] Machine loader() const;
  std::vector<Machine> machines() const override { return {shredder(), loader()}; }

 private:
  void crawl();
  void crawl_ended();
  void halt_moving_parts();
  void restart_wheels();

  ShredderStyle style_;
};
