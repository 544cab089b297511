#pragma once
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/text.h"
#include "shell/scene_fields.h"

// The finish line of a track. When the car's pickup collider crosses it (once), the camera stops
// following, the finish-line manager records the distance, balloons rise over the screen, confetti
// plays and the congratulation pop-up opens. Collect flies sixteen coins into the coin counter (a
// display only: the milestones paid the coins); the double-reward button offers a rewarded video.
class FinishPoint : public engine::Behaviour, public SceneFields {
 public:
  using ObjectList = std::vector<engine::Ref<engine::GameObject>>;
  static constexpr std::size_t kFlyingCoins = 16;
  static constexpr std::size_t kBalloonKinds = 7;

  engine::Ref<engine::GameObject> MainCamera;  // its camera follow stops at the finish
  engine::Ref<engine::GameObject> PopUpCongrats;
  engine::Ref<engine::Text> PopUpCongrats_Text;  // not used
  engine::Ref<engine::GameObject> Confetti_Particles_01, Confetti_Particles_02;
  engine::Ref<engine::AudioSource> Completion_Sound;  // played 1 s after the finish
  engine::Ref<engine::GameObject> Coin_Instatiate_Image, CoinTXT_Total;  // not used
  std::vector<std::string> Balloon_Images_Array;  // balloon template paths; entries 0 to 6 are used
  ObjectList Moving_Coins_Array;
  ObjectList Objects_To_False;  // HUD hidden at the finish
  std::vector<engine::Vec3> Moving_Coins_Array_Positions;  // each coin's start, recorded at the start
  engine::Ref<engine::GameObject> target;  // the coin counter the coins fly to
  engine::Ref<engine::GameObject> Balloon_Temp;
  engine::Ref<engine::GameObject> Balloon_Instantiate_Obj;  // gives each balloon its scale
  int Balloon_Counter = 0;  // not used
  float Minimum_Left_Limit = -700, Maximum_Right_Limit = 700;
  engine::Ref<engine::GameObject> Claim_Button, Double_Reward_Button;
  engine::Ref<engine::GameObject> Stopping_Edge_Collider;
  engine::Ref<engine::GameObject> CanvasObj;  // the balloons' parent
  engine::Ref<engine::GameObject> Exit_Panel_Zorvane;
  engine::Ref<engine::GameObject> NoVideo_Panel;  // shown when no rewarded video is ready
  engine::Ref<engine::AudioSource> PopUp_Show_Sound;

  static inline engine::Ref<FinishPoint> instance;

  FinishPoint();
  void start() override;
  void update() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;

  void PopUpCongrats_Collect_Func();
  void Double_Reward_Func();
  void Balloon_Pop_Func();
  void Exit_Panel_No_Func();
  void Exit_Panel_Yes_Func();
  void Making_True_Stopping_Edge_Collider();
  void Play_Completion_Sound();
  void Show_Congrats_PopUp();
  void Show_Congrats_PopUp_02();

  [[nodiscard]] bool finished() const { return finished_; }

 private:
  void fit_screen();
  void finish();
  void disable_pop_up_buttons();
  engine::Routine BalloonRoutine();
  void release_balloon();
  engine::Routine CoinFlight();

  engine::Ref<engine::GameObject> Temp;  // not used
  int name_Counter = 0;
  int Position_Shuffle_Counter = 0;
  bool finished_ = false;
  bool collected_ = false;
};
