#pragma once
#include <string>
#include <vector>

#include "minigames/MiniGameRouting.h"
#include "platform/anim/spline_path_follower.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite_mask.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "shell/RewardedSkipCaller.h"
#include "shell/scene_fields.h"

class CarController;

// One vehicle of the washing scene, with its dirt, foam and water drops.
struct truckItems {
  std::string truckName;
  engine::Ref<engine::GameObject> truckModel;     // the vehicle's root, shown for the entry in use
  engine::Ref<engine::GameObject> truckMainBody;  // the driven body, with its CarController
  engine::Ref<engine::GameObject> spriteMaskClones;
  int thresholdValue = 0;        // the soap stage ends when fewer soap spots than this remain
  int thresholdValue_water = 0;  // stamps that end the mask way of washing
  engine::Ref<engine::SpriteMask> dirtMask;
  engine::Ref<engine::GameObject> dirtMaskPos, dirtMaskClones;
  std::vector<engine::Ref<engine::GameObject>> soapBubbles;  // soap spots still to be covered
  std::vector<engine::Ref<engine::GameObject>> dirtParts;    // images faded when the soap stage ends
  std::vector<engine::Ref<engine::GameObject>> soapParts;    // foam washed off by the shower
  std::vector<engine::Ref<engine::GameObject>> waterDropsObject;  // 0: the drops; 1, 2: drip particles
  float carOffTime = 0;
  engine::Ref<engine::ParticleSystem> smokeParticles;
  engine::Ref<engine::TweenAnimation> startTruckAnim;  // "engineStartAnim"
  engine::Ref<engine::GameObject> dirtPartsParent, soapPartsParent;
  engine::Ref<engine::Image> headLight;
  std::vector<engine::Ref<engine::GameObject>> moveAbleItems;  // wheels: tween "RotateThe Wheel", animator
};

// "Washing": the level's truck drives in and stops; the child soaps it, showers the foam off and dries
// it, each stage with its hand hint, voice and progress bar; the truck then starts its engine, drives
// off, and the routing moves the level chain on. The tools and the trigger dispatcher call the hooks.
class washingScene : public engine::Behaviour, public RewardedSkipCaller, public MiniGameRouting, public SceneFields {
 public:
  static inline engine::Ref<washingScene> instance;

  bool DebugMode = false;
  int levelToPlay = 0;
  bool isConstructionWash = false, isDeConstructionWash = false;
  std::vector<truckItems> myTrucks, myTrucks_DeCon;
  int currentTruckIndex = 0;
  engine::Ref<engine::GameObject> carMainBody;
  engine::Ref<engine::GameObject> progressBar;  // a fill image; its parent holds the bar's frame
  float progressAmount = 0, targetAmount = 0, targetAmountWater = 0;
  bool isThresholdValueAchieve = false;
  bool isProgressbarEnable = false;
  engine::Ref<engine::GameObject> soapMachine, showerMachine, shower_Nozel, drySpinner;
  std::vector<engine::Ref<engine::GameObject>> washingTools;
  engine::Ref<engine::GameObject> soapHand, waterHand, spinnerHand, spinnerHandPos, spinnerTarget;
  std::vector<engine::Ref<engine::GameObject>> bones;
  std::vector<engine::Ref<engine::SplinePathFollower>> bubbles;
  std::vector<engine::Ref<engine::Image>> endingBubbles;
  std::vector<engine::Ref<engine::ParticleSystem>> levelCompleteParticles;
  engine::Ref<engine::ParticleSystem> Completion_Particles_Center;
  engine::Ref<engine::AudioSource> Completion_Particles_Sound;
  engine::Ref<engine::AudioSource> showerSound, grabSoap, grabTheWater, levelCompleteSound, levelCompleteSound_1,
      brakeSound, carEngineSound, engineStartSound, Lets_Wash_Vehicles, soapGunSound, soapDoneSound;
  engine::Ref<engine::GameObject> pausePanel, pauseDialog;
  engine::Ref<engine::Canvas> gameplayCanvas;
  engine::Ref<engine::GameObject> rateUsPanel, rateUsDialog, transitionLayer, Exit_Panel, nextBtn, Skip_Button,
      Skip_Button_02, pauseBtn_, backBtn_;

  washingScene();
  void awake() override;
  void start() override;
  void update() override;

  // Hooks of the vehicle, the tools and the trigger dispatcher.
  void stopTheTruckForWashing();
  void updateTargetAmount();
  void updateTargetAmount_water();
  [[nodiscard]] bool isWashingComplete();
  void showRestOfTheSoap();
  void removeDirtFromTheTruck();
  void showShowerMachine();
  void stopTuto();
  void removeTheRemainingDirt();
  void stopTheWaterparticles();
  void enableWaterItems();
  void showDrySpinner();
  void disableWaterDrops(float speed);
  engine::Routine moveTheCar();

  // Bound in the scene data.
  void homeBtnFun();
  void restartTheScene();
  void backBtnFun();
  void pauseBackBtn();
  void rateUsBtnClicked();
  void rateUsBackBtn();
  void enableTheProgressBar();
  void dissableHand();
  void startTheWaterparticles();

  // The entry in use: of the construction list for a construction wash, of the destruction list for a
  // destruction wash; null with neither.
  [[nodiscard]] truckItems* current_truck();
  [[nodiscard]] bool drying_done() const { return drying_done_; }

 private:
  engine::Routine start_routine_steps();
  engine::Routine switch_on_bubbles();
  engine::Routine ending_bubbles();
  void showHandTutorial();
  void showSpinnerTuto();
  void close_spinner_hint();
  void stopSopaCompleteParticles();
  void end_soap_stage();
  void fade_bar_and_frame(float alpha, double seconds);
  void set_moving_parts(bool running);
  [[nodiscard]] CarController* vehicle() const;
  [[nodiscard]] engine::Image& bar_image() const;
  void leave_after_transition(bool through_routing);
  engine::Routine leave(bool through_routing);
  void showNextScene();

  engine::Ref<engine::GameObject> hand_;  // the hint hand in use
  engine::Ref<engine::AudioSource> hand_sound_;
  bool drying_done_ = false;
  bool restarting_ = false;
};
