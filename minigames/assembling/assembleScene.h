#pragma once
#include <string>
#include <vector>

#include "minigames/MiniGameRouting.h"
#include "minigames/tools/scene_partners.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "shell/RewardedSkipCaller.h"
#include "shell/scene_fields.h"

// The parts still waiting in one truck's grid, top to bottom.
struct assembleObj {
  std::string truckName;
  std::vector<engine::Ref<engine::GameObject>> assemblingOBJs;
};

// One truck's prepared set of scene objects.
struct truck_RB {
  std::string truckName;
  engine::Ref<engine::GameObject> truckModel;
  engine::Ref<engine::GameObject> smokeEffect;
  engine::Ref<engine::GameObject> gridItems;       // its children are the waiting parts ("GridForItems")
  engine::Ref<engine::GameObject> dragController;  // the truck's drag-and-drop set
  std::vector<engine::Ref<engine::RigidBody2D>> truckItems;  // the first carries the CarController
  engine::Ref<engine::TweenAnimation> startTruckAnim;         // "startTruckAnim"
  engine::Ref<engine::GameObject> truckLight;                 // optional, optionally with a sound
  engine::Ref<engine::CanvasGroup> driver;                    // optional
  engine::Ref<engine::Image> shadow;
  std::vector<engine::Ref<engine::GameObject>> moveableParts;
  std::vector<engine::Ref<engine::GameObject>> preShowParts;
};

// "Assembling": the level's truck stands with parts missing, which wait in a column; the child drags
// each onto the truck, where it flies into its slot, the column closes up and the bar fills. The last
// part lowers the ramp; the truck starts, drives off and the routing hands over to "Fueling". The
// draggable parts call the placement hooks.
class assembleScene : public engine::Behaviour,
                      public AssembleScenePartner,
                      public RewardedSkipCaller,
                      public MiniGameRouting,
                      public SceneFields {
 public:
  static inline engine::Ref<assembleScene> instance;

  bool DebugMode = false;
  int levelToPlay = 0;
  std::vector<assembleObj> assemblingOBJs;
  std::vector<truck_RB> truckItems;
  std::vector<float> assemblingOBJs_yAxis;  // local y of each grid place, recorded 1 s after the start
  int currentTruckIndex = 0;
  engine::Ref<engine::GameObject> pausePanel, pauseDialog;
  std::vector<engine::Ref<engine::ParticleSystem>> particlesList;
  engine::Ref<engine::ParticleSystem> assembleParticles;
  engine::Ref<engine::GameObject> handTutorial, FirstCarBody;
  engine::Ref<engine::AudioSource> dragThePartVoice, levelCompleteVoice, tapSound, assembleSound, assembleSound_1;
  std::vector<engine::Ref<engine::ParticleSystem>> completetionParticles;
  engine::Ref<engine::AudioSource> sceneComSound, sceneComSound_1;
  engine::Ref<engine::GameObject> progressBar;  // a fill image; its parent is the bar's frame
  float progressAmount = 0;
  engine::Ref<engine::AudioSource> truckStartSound, carEngineSound;
  engine::Ref<engine::GameObject> grid;  // the grid's background picture
  engine::Ref<engine::GameObject> pauseBtn_, backBtn_;
  engine::Ref<engine::GameObject> hydrolicRamp;
  engine::Ref<engine::AudioSource> hydrolicSound, Lets_Assemble_Vehicle_Sound;
  bool isFirstTime = false;
  engine::Ref<engine::GameObject> transitionLayer;  // tween "showTransitionLayer"
  engine::Ref<engine::GameObject> Skip_Button, Skip_Button_02, Exit_Panel, nextBtn;

  assembleScene();
  void awake() override;
  void start() override;
  void update() override;

  // Hooks of the draggable parts and the drag tool.
  void cancelTheTutoInvoke() override;
  void enableAssembledSound() override;
  void startTheTutoInvoke() override;
  void playTheAssembleParticles(engine::GameObject& pos) override;
  void rearrangeGridItems(engine::GameObject& itemToRemove) override;
  void increaseTheProgressAmount() override;

  // Bound in the scene data.
  void homeBtnFun();
  void restartTheScene();
  void backBtnFun();
  void pauseBackBtn();
  void enableTapSound();
  void enableGridEventsSystem();
  void disableGridEventsSystem();
  void removeAssembleItem(engine::GameObject* itemToRemove);
  void fadeTheTutoHand();
  void showTutorial();
  void showTutoFast();

  // The waiting parts of the truck in use.
  [[nodiscard]] std::vector<engine::Ref<engine::GameObject>>& waiting_parts();
  [[nodiscard]] truck_RB& current_truck();
  [[nodiscard]] float bar_target() const { return bar_target_; }

 private:
  engine::Routine start_steps();
  void GetDownTheHydrolicRamp();
  engine::Routine LetsGoTheTruck();
  engine::Routine loadTheLoadingScene();
  engine::Routine leave_for(std::string scene);
  void set_grid_events(bool on);
  void fade_bar_and_frame(float alpha, double seconds);
  [[nodiscard]] int chosen_truck() const;

  float bar_target_ = 0;  // where the bar's fill is heading
  bool ramp_lowered_ = false;
};
