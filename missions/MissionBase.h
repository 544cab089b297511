#pragma once
// The mission base: what the controller of every mission scene, construction or destruction, does the
// same way. It holds the frame's objects under their own names, exposes the shared steps by name
// (Show_End_Particles, Skip_Button_Clicked, Show_Rewarded_Unlock_Skip_Panel, Disable_Skip_Options,
// Home_Button_Clicked, the completion method, and Next_Button_Func where the scene has a fixed
// target), reports the mission's analytics, opens the quit panel on the back key, and runs the
// completion once per visit.
//
// How a new scene uses it: its controller derives from its category's frame (ConstructionMission in
// missions/construction/, DestructionMission beside it), which derives from this base. The controller
//   - has a static `instance` that register_instance() sets when the scene starts: deriving through
//     Registered<Its_Class, Its_Frame> (missions/Registered.h) gives both;
//   - passes its frame values and its vehicle to the frame's constructor;
//   - declares its own scene-data fields (REQUIRE_FIELDS, require_list) and exposes its tap handler;
//   - writes its own steps: the arrival and the stages (the frame's finale calls start_finale());
//   - gets one row in scenes/scene_table.cpp, whose skip reward calls Show_Congratulation_Panel on
//     the live instance.
// The base has no steps of its own in between: a stage, a prompt or a drive is the scene's.
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "shell/RewardedSkipCaller.h"
#include "shell/scene_fields.h"

// The values of the shared steps that differ between scenes.
struct MissionFrame {
  std::string mode{};    // the category of the mission's analytics: "Construction_Mode", "Destruction_Mode"
  std::string skip_key{};  // stored 1 by the completion; at the start, 1 shows the free skip button
  std::string completion = "Show_Congratulation_Panel";  // the name the completion is called by
  std::optional<std::string> next_button_target{};  // Next_Button_Func() hands this scene to the hub at once
  std::optional<double> hand_over_wait = 1;        // from the completion to the hub; none: at once
  std::optional<double> end_particles_delay = 1.5;  // from the finale's start to Show_End_Particles; none: no confetti
  double completion_delay = 3.5;                   // from the finale's start to the completion
};

class MissionBase : public engine::Behaviour, public RewardedSkipCaller, public SceneFields {
 public:
  // The frame's objects, set in the scene data; Button_Sound, PopUp_Show_Sound and NoVideo_Skip come
  // with the skip-by-video caller.
  engine::Ref<engine::GameObject> Scene_Holder;     // the root of the scene's art
  engine::Ref<engine::GameObject> Hand_Indication;  // the pointing hand, shown while the tap gate is open
  engine::Ref<engine::GameObject> Skip_Button;      // the free skip, once the scene was completed
  engine::Ref<engine::GameObject> Skip_Button_02;   // the video skip
  engine::Ref<engine::GameObject> Exit_Panel;       // the quit panel
  engine::Ref<engine::GameObject> Scene_Switch_Image;
  std::vector<engine::Ref<engine::ParticleSystem>> Confetti_Array;  // element 5 (the sixth) is the burst
  engine::Ref<engine::AudioSource> Confetti_Sound;
  engine::Ref<engine::AudioSource> Truck_Sound;      // the engine sound while the vehicle drives
  engine::Ref<engine::AudioSource> Tap_Again_Sound;  // the prompt after a stage

  int Button_Press_Counter = 0;  // the stage sequence: what the last tap started

  void update() override;

  void Show_End_Particles();
  // The completion: stores the keys, plays the scene switch and hands over. It runs once per visit:
  // a later call (a second skip, a late reward, the finale's own call after a skip) is logged and does
  // nothing; the first one cancels the finale's pending calls and closes the tap gate.
  void Show_Congratulation_Panel();
  engine::Routine Next_Button_Func(std::string SceneName);  // the hand-over routine
  void Next_Button_Func();                                  // the fixed target at once, no key written
  virtual void Skip_Button_Clicked();
  void Disable_Skip_Options();
  void Home_Button_Clicked();

  [[nodiscard]] const MissionFrame& mission_frame() const { return frame_; }
  [[nodiscard]] bool completed() const { return completed_; }

 protected:
  explicit MissionBase(MissionFrame frame);

  virtual void register_instance() = 0;
  // The category's completion steps, after the once-per-visit guard.
  virtual void complete() = 0;
  // Closes the tap gate of every machine and hides its hand, at the completion.
  virtual void close_tap_gates() = 0;
  virtual void on_back_key();

  void show_skip_button();
  // The tap gate of a machine: the enabled flag of its holder's button. After the completion the gate
  // stays closed, and opening it answers false.
  bool open_tap_gate(engine::GameObject& holder);
  void close_tap_gate(engine::GameObject& holder);
  // The finale's shared part: hides the skip buttons and calls the completion and the end particles
  // by name after their delays (unless the scene was completed already).
  void start_finale();
  void play_scene_switch();
  void hand_over(const std::string& scene);
  // The mission's analytics: the custom event [mode, active scene, status] and the progression event
  // "<active scene>_GamePlay". Status "Start", "Complete" or "Back" (sent as Fail).
  void report(std::string_view status) const;

 private:
  engine::Routine Play_Confetti_Particles();

  MissionFrame frame_;
  bool completed_ = false;
};
