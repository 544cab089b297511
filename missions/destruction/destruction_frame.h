#pragma once
// The destruction mission frame on the mission base. A controller of "Destruction Scene 0N" derives from
// DestructionMission (the two shredder missions from ShredderMission) through Registered, which gives
// it its static `instance`; it gives its scene's numbers in a DestructionValues, names its machines,
// and writes its stages with the steps below: a machine drives in and settles, each tap passes the gate
// and runs one stage, each stage ends with praise and the controls back, and the finale leads to the
// completion.
//
//   class Destruction_Scene_01 : public Registered<Destruction_Scene_01, DestructionMission> { ... };
//   Destruction_Scene_01::Destruction_Scene_01()
//       : Registered({.number = 1, .level_keys = {2}, .truck_at_start = 0,
//                     .next_button_target = "Destruction Scene 02", .completion_percentage = 1,
//                     .finale_step = "Show_Completion_Screen"}) { ... }
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "missions/MissionBase.h"

// A destruction scene's numbers in the frame.
struct DestructionValues {
  int number = 0;                     // N: "SkipLevel_Destruction_Scene_0N"; the unlock counter rises to N
  std::vector<int> level_keys{};      // each "DestructionLevel  <k>" stored as 0 at completion
  std::optional<int> truck_at_start{};  // "Selected_Destruction_Truck" at the start, when the scene writes it
  std::string next_button_target{};   // the fixed scene of Next_Button_Func()
  int completion_percentage = 0;      // "Completion_Screen_Percentage" of Show_Completion_Screen
  std::string finale_step = "Show_Congratulation_Panel";  // what the finale calls by name after completion_delay
  double end_particles_delay = 1.5;
  double completion_delay = 3.5;
};

// A machine: its moving root with the tap button, its resting and working pictures, and its tap hint.
struct Machine {
  engine::Ref<engine::GameObject> holder, still, working, hand;
};

class DestructionMission : public MissionBase {
 public:
  engine::Ref<engine::GameObject> Congratulation_Panel;  // holds the progress screen (scenes 01, 03, 05)
  engine::Ref<engine::AudioSource> Tap_To_Continue_Sound;

  void start() final;
  void on_destroy() override;

  // The machine comes in: called by name 0.1 s after the start.
  virtual void Start_01() = 0;
  void Show_Completion_Screen();
  void Tap_To_Continue_Invoke();
  void Play_Shake_Effect();

  [[nodiscard]] const DestructionValues& values() const { return values_; }

 protected:
  explicit DestructionMission(DestructionValues values);

  // The scene's machines, whose gates close and hands hide at the completion.
  [[nodiscard]] virtual std::vector<Machine> machines() const = 0;
  // The scene's own start steps (particle systems it stops), after the registration.
  virtual void stop_start_effects() {}
  // What the completion stores beyond the frame's keys, and the scene it hands over to.
  [[nodiscard]] virtual std::string level_chain_and_next_scene() = 0;

  // The machine drives to local x with its engine sound and working picture, and rests when it arrives.
  void drive_in(const Machine& machine, float x, double seconds, std::function<void()> arrived);
  // The arrival most machines make: the machine drives in and settles after `settle_delay`; then its
  // gate opens, `at_the_gate` runs, its hand shows and `prompt` plays at once and every `period` seconds.
  void arrive_and_wait_for_tap(const Machine& machine, float x, double seconds, double settle_delay,
                               const engine::Ref<engine::AudioSource>& prompt, double period,
                               std::function<void()> at_the_gate = {});
  // The controls back after a stage: the gate opens, the hand shows (after `hint_delay`, when given)
  // and Tap_Again_Sound plays after `prompt_delay` and every `period` seconds.
  void wait_for_the_next_tap(const Machine& machine, std::optional<double> hint_delay, double prompt_delay,
                             double period);
  // Four scale tweens that keep the holder's look; `controls_back` runs when the third ends.
  void settle(const Machine& machine, double first_delay, std::function<void()> controls_back);
  // Two scale tweens after a stage (0.15 s, then 0.18 s), then `done`.
  void settle_after_stage(const Machine& machine, std::function<void()> done);
  // The tap gate: the holder's button. It stays closed once the scene was completed.
  void set_gate(const Machine& machine, bool open);
  static void show_working(const Machine& machine, bool working);
  // A tap: hides the hand, stops the prompts and hints, and takes the tap when the counter names one of
  // `stages` stages (the counter moves on); then closes the gate and clicks.
  bool take_tap(const Machine& machine, int stages);
  // Prompts and hints as routines, ended by the next tap.
  void start_prompt(const engine::Ref<engine::AudioSource>& sound, double first_delay, double period);
  void show_hint_after(const engine::Ref<engine::GameObject>& hint, double delay);
  // The finale's calls by name, its "Complete" events and the skip buttons hidden.
  void finale();
  // The machine leaves with its working picture and engine sound.
  void drive_out(const Machine& machine, float x, double seconds, std::function<void()> gone = {});

 private:
  void complete() final;
  void close_tap_gates() final;

  DestructionValues values_;
};
