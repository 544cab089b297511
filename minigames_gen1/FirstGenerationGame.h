#pragma once
// The frame that the three first-generation mini-game controllers (Washing, Fueling,
// Assembling_BarHandler) share: the start report and the choice of skip button, the confetti and the
// scene switch of the finale, the hand-over through the mini-games' routing, the free skip, the
// video skip, the optional video, the home button, the back key and the analytics.
//
// A controller derives from it, passes its kind, and in its own start calls the frame's start steps in
// the order its scene takes them (copy_category_flags, take_aspect, report_start_and_show_skip_button).
// The scene runs at time scale 5 while it plays; the hand-over sets 1 again.
#include <string>
#include <string_view>
#include <vector>

#include "minigames/MiniGameRouting.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite.h"
#include "shell/RewardedSkipCaller.h"
#include "shell/scene_fields.h"

// What the shared frame does differently for each controller.
struct FirstGenerationKind {
  MiniGameKind game;          // activity and progression suffix of the reports and the skip key
  bool custom_events = true;  // false: only progression events are reported (the assembling scene)
  bool optional_video = false;  // the scene offers a video that completes nothing (SureVideo, NoVideo)
};
inline constexpr FirstGenerationKind kFirstGenerationWashing{kWashingGame, true, true};
inline constexpr FirstGenerationKind kFirstGenerationFueling{kFuelingGame, true, false};
inline constexpr FirstGenerationKind kFirstGenerationAssembling{kAssemblingGame, false, true};

class FirstGenerationGame : public engine::Behaviour, public RewardedSkipCaller, public SceneFields {
 public:
  static constexpr double kPlayingTimeScale = 5;  // every wait, call and tween runs five times faster

  bool is_Construction = false, is_Destruction = false;  // the category flags, copied when the scene starts
  float aspect = 0;                                      // screen width / height, taken when the scene starts
  std::string skip_name;  // "SkipLevel_<activity>_" followed by "Next_Scene"; 1 once finished on the way
  engine::Ref<engine::GameObject> Skip_Button;     // the free skip, once the mini-game was finished
  engine::Ref<engine::GameObject> Skip_Button_02;  // the video skip
  engine::Ref<engine::GameObject> SureVideo, NoVideo;  // the optional video's offer and its no-video panel
  engine::Ref<engine::GameObject> Scene_Switch_Image;
  engine::Ref<engine::GameObject> Exit_Panel;
  std::vector<engine::Ref<engine::ParticleSystem>> Confetti_Array;  // element 5 is played
  engine::Ref<engine::AudioSource> Confetti_Sound;
  std::vector<engine::Sprite> Construction_Images, Destruction_Images;  // the level lists of the routing
  // The level trucks by the stored truck index: 9 construction ones, 6 destruction ones.
  std::vector<engine::Ref<engine::GameObject>> Construction_Truck_Array, Destruction_Truck_Array;
  engine::Ref<engine::AudioSource> Tool_Pick_Sound, Engine_Start_Sound, Truck_Sound;

  void update() override;

  void Show_End_Particles();
  // The scene switch, and the hand-over 1 s later.
  void Show_Congratulations_Panel();
  // The hand-over: time scale 1, skip key and completion report, then the route.
  void Next_Button_Func();
  // The route without the skip key, the completion report or the time scale.
  void Skip_Button_Clicked();
  void Home_Button_Clicked();
  // The optional video of the washing and assembling scenes.
  void Show_Rewarded_Unlock_Panel();
  void RewardedVideo_Calling();
  void No_Later_Button_Func();

  [[nodiscard]] const FirstGenerationKind& kind() const { return kind_; }
  // A category was chosen in this run (copied at the start): only then is a truck shown.
  [[nodiscard]] bool has_category() const { return is_Construction || is_Destruction; }
  // The stored truck index of the copied category; -1 with none.
  [[nodiscard]] int chosen_truck_index() const;
  // The chosen truck; null with no category.
  [[nodiscard]] engine::GameObject* chosen_truck() const;

 protected:
  explicit FirstGenerationGame(const FirstGenerationKind& kind);

  void copy_category_flags();
  void take_aspect();
  void report_start_and_show_skip_button();

  // The chosen truck of the copied category from a pair of arrays; null with no category, or (logged)
  // when the stored index has no truck.
  engine::GameObject* chosen(const std::vector<engine::Ref<engine::GameObject>>& construction,
                             const std::vector<engine::Ref<engine::GameObject>>& destruction) const;

  virtual void before_end_particles() {}
  virtual void at_scene_switch() {}
  virtual void after_optional_video_asked() {}

 private:
  engine::Routine Play_Confetti();
  void report(std::string_view status) const;
  // The next scene by the mini-games' routing, with the first generation's washing table.
  [[nodiscard]] std::string route() const;
  // True the first time the scene is left (hand-over, skip or home); a later call is logged.
  bool leave_once(std::string_view how);
  void play_button_sound();

  const FirstGenerationKind& kind_;
  bool left_ = false;
};
