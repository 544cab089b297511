#pragma once
// The frame every destruction mission runs on. A controller derives from DestructionMission, gives its
// scene's numbers in a DestructionValues, registers itself in its own static `instance` in start() before
// calling start_mission(), and writes its stages with the steps below: a machine drives in and settles,
// each tap passes the gate and runs one stage, each stage ends with praise and the controls back, and
// the finale leads to the completion entry, which runs once per visit.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "shell/RewardedSkipCaller.h"

// A destruction scene's numbers in the frame.
struct DestructionValues {
  int number;                        // N: "SkipLevel_Destruction_Scene_0N"; the unlock counter rises to N
  std::vector<int> level_keys;       // each "DestructionLevel  <k>" stored as 0 at completion
  std::optional<int> truck_at_start;  // "Selected_Destruction_Truck" at the start, when the scene writes it
  std::string next_button_target;    // the fixed scene of Next_Button_Func()
  int completion_percentage;         // "Completion_Screen_Percentage" of Show_Completion_Screen
};

// A machine: its moving root with the tap button, and its resting and working pictures.
struct Machine {
  engine::Ref<engine::GameObject> holder, still, working;
};

class DestructionMission : public engine::Behaviour, public RewardedSkipCaller {
 public:
  int Button_Press_Counter = 0;  // taps taken on the current machine

  engine::Ref<engine::GameObject> Skip_Button, Skip_Button_02;
  engine::Ref<engine::GameObject> Exit_Panel;
  engine::Ref<engine::GameObject> Scene_Switch_Image;
  engine::Ref<engine::GameObject> Congratulation_Panel;  // holds the progress screen (scenes 01, 03, 05)
  engine::Ref<engine::GameObject> Scene_Holder;          // its animator shakes the screen (scenes 01, 02)
  std::vector<engine::Ref<engine::ParticleSystem>> Confetti_Array;  // element 5 is the burst
  engine::Ref<engine::AudioSource> Confetti_Sound, Truck_Sound, Tap_Again_Sound, Tap_To_Continue_Sound;

  void update() override;
  void on_destroy() override;

  // The machine comes in: called by name 0.1 s after the start.
  virtual void Start_01() = 0;
  void Show_End_Particles();
  void Show_Completion_Screen();
  void Tap_To_Continue_Invoke();
  void Show_Congratulation_Panel();
  void Skip_Button_Clicked();
  void Disable_Skip_Options();
  void Home_Button_Clicked();
  void Next_Button_Func();
  void Play_Shake_Effect();

  [[nodiscard]] const DestructionValues& values() const { return values_; }

 protected:
  explicit DestructionMission(DestructionValues values);

  // The start: frame rate, the truck index, the "Start" events, the skip button, and "Start_01" after 0.1 s.
  void start_mission();
  // The machine drives to local x with its engine sound and working picture, and rests when it arrives.
  void drive_in(const Machine& machine, float x, double seconds, std::function<void()> arrived);
  // Four scale tweens that keep the holder's look; `controls_back` runs when the third ends.
  void settle(const Machine& machine, double first_delay, std::function<void()> controls_back);
  // Two scale tweens after a stage (0.15 s, then 0.18 s), then `done`.
  void settle_after_stage(const Machine& machine, std::function<void()> done);
  // The tap gate: the holder's button component.
  static void set_gate(const Machine& machine, bool open);
  static void show_working(const Machine& machine, bool working);
  // A tap: stops the prompts and hints, and takes the tap when the counter names one of `stages`
  // stages (the counter moves on); then closes the gate and clicks.
  bool take_tap(const Machine& machine, int stages);
  // Prompts and hints as routines, ended by the next tap.
  void start_prompt(const engine::Ref<engine::AudioSource>& sound, double first_delay, double period);
  void show_hint_after(const engine::Ref<engine::GameObject>& hint, double delay);
  // The finale's calls by name, its "Complete" events and the skip buttons hidden.
  void finale(double end_particles_after, const std::string& next_step, double next_step_after);
  // The machine leaves with its working picture and engine sound.
  void drive_out(const Machine& machine, float x, double seconds, std::function<void()> gone = {});

  // What the completion stores beyond the frame's keys, and the scene it hands over to.
  [[nodiscard]] virtual std::string level_chain_and_next_scene() = 0;

 private:
  void report(const char* status);
  engine::Routine Play_Confetti_Particles();

  DestructionValues values_;
  bool completing_ = false;  // the completion runs once per visit
};

// Registers a controller in its class's static handle when that is empty or names an ended scene's.
template <class Controller>
void register_instance(Controller* controller) {
  if (!Controller::instance) Controller::instance = controller;
}
