#pragma once
#include <string>
#include <vector>

#include "minigames/MiniGameRouting.h"
#include "minigames/tools/scene_partners.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/line_renderer.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/text.h"
#include "shell/RewardedSkipCaller.h"
#include "shell/scene_fields.h"

class CarController;
class RopeBridge;

// "Fueling": the level's truck drives in and stops at the pump; the child docks the right nozzle in
// its tank, pumps three portions of fuel through the hose while a litre counter runs, then cleans the
// truck's window (or body) with a soap tool and a wiper under a zoom; the truck then drives off and the
// routing moves the level chain on to the level's mission. The vehicle, the tools, the trigger
// dispatcher, the draggable nozzles, the hose and the tank call the hooks.
class FuelScene : public engine::Behaviour,
                  public RewardedSkipCaller,
                  public MiniGameRouting,
                  public SceneFields,
                  public FuelScenePartner,
                  public FuelNozzlePartner {
 public:
  // One truck model of the scene.
  struct truckItems {
    std::string truckName;
    engine::Ref<engine::GameObject> truckModel;     // the truck's root
    engine::Ref<engine::GameObject> truckMainBody;  // the driven body with its CarController and engine sound
    engine::Ref<engine::ParticleSystem> smokeParticles;
    engine::Ref<engine::GameObject> fuelNozel;  // the right nozzle; the particle system in its children flows
    engine::Ref<engine::GameObject> skidmark, skidmark_line;  // brake marks and the brake line (a fill image)
    engine::Vec3 nozelPosition{};
    engine::Ref<engine::TweenAnimation> startTruckAnim, engineStartAnim;
    engine::Ref<engine::GameObject> truckLight;  // an image, with an optional sound source
    std::vector<engine::Ref<engine::RigidBody2D>> rigidBodies;  // frozen while the truck is cleaned
    engine::Ref<engine::GameObject> dirtParts;  // its presence selects cleaning the body, not the window
    engine::Ref<engine::GameObject> soapParts;  // soap spots, one child each
    int ropSegments = 35;
    std::vector<engine::Ref<engine::GameObject>> moveAbleItems;  // tween "RotateThe Wheel", animator
    std::vector<engine::Ref<engine::GameObject>> Window_Bubbles_Array, Window_Dirt_Array;
  };

  static inline engine::Ref<FuelScene> instance;

  bool DebugMode = false;
  int levelToPlay = 0;
  bool isScreenClean = false;  // the visit starts on the cleaning stage
  bool isContructionFueling = false, isDeContructionFueling = false;
  engine::Ref<RopeBridge> ropBridge;
  std::vector<truckItems> myTrucks, myTrucks_DeCons;
  engine::Ref<engine::LineRenderer> fuelNozelLine;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // the nozzle tray's group
  engine::Ref<engine::Text> literText;
  engine::Ref<engine::GameObject> carMainBody;
  engine::Ref<engine::Image> fuelGuageAmount;    // the litre display
  engine::Ref<engine::Image> fuelGuageAmount_1;  // the pump's reservoir: 0.75, 0.5, 0.25, 0
  int currentTruckIndex = 0;
  engine::Ref<engine::GameObject> pausePanel, pauseDialog;
  std::vector<engine::Ref<engine::ParticleSystem>> levelCompleteParticles;
  engine::Ref<engine::AudioSource> dragThePumpVoice, tapSound, assembleSound, fuelSound, levelCompleteSound,
      levelCompleteSound_1, brakeSound, carEngineSound, engineStartSound;
  engine::Ref<RopeBridge> RBridge;  // the right nozzle's hose
  bool isNozelPicked = false;
  engine::Ref<engine::GameObject> pauseBtn_, backBtn_;
  engine::Ref<engine::Animator> fuelPushPump;
  engine::Ref<engine::GameObject> fuelPushBtn;
  engine::Ref<engine::GameObject> pumpFuelParticle;
  engine::Vec3 pumpFuelParticleSize{1, 1, 1};
  engine::Ref<engine::TweenAnimation> MeterNeedle;  // "step_1", "step_2", "step_3"
  engine::Ref<engine::GameObject> zoomObject;
  engine::Ref<engine::GameObject> fuelPumpIndicator;
  engine::Ref<engine::AudioSource> fuelPumpIndicatorSound;
  engine::Ref<engine::AudioSource> firstFuelTheTank, firstCleanTheWindow, zoomSound;
  engine::Ref<engine::Image> pump_img;
  engine::Ref<engine::SpriteRenderer> pump_spr;
  engine::Ref<engine::ParticleSystem> fuelDoneParticles;
  engine::Ref<engine::AudioSource> fuelReduceAmount;
  engine::Ref<engine::GameObject> transitionLayer;
  engine::Ref<engine::GameObject> Skip_Button, Skip_Button_02, Exit_Panel, nextBtn;

  FuelScene();
  void awake() override;
  void start() override;
  void update() override;

  // Hooks of the vehicle, the nozzles, the hose, the tank and the pump's path.
  void stopTheTruckForFueling() override;
  void startFillingTheTank() override;
  void enablePumpBtnForFuel() override;
  void startFuelPumpTuto() override;
  void enablePushBtn();
  void scaleDownFuelParticle();
  void enableAssembledSound() override;
  void enableTapSound();
  void deactivateAllNozels() override;
  void dissableAllFuelNozels() override;
  [[nodiscard]] engine::Vec3 returnNozelPosition() override;
  engine::Routine highlightTheNozel() override;
  void startTheTutoInvoke() override;
  void cancelTheTutoInvoke();
  void dissbaleTheHand() override;
  void stopTheFuelTimer();
  engine::Routine showNextBtn();
  // The portion of fuel the next blob to arrive delivers (1 to 3): one per pump stroke counted, each
  // handed out once; 0 when every counted stroke has been delivered.
  [[nodiscard]] int take_fuel_portion();
  [[nodiscard]] int pump_strokes() const { return pump_strokes_; }

  // Bound in the scene data.
  void pushPump();
  void disableSmokeParticles();
  void pauseBackBtn();
  void homeBtnFun();
  void restartTheScene();
  void showBackScene();
  void showNextScene();
  void enableNozelPickedBool() { isNozelPicked = true; }
  void assignFuelNozelsLayers();

  // The cleaning stage.
  engine::Routine zoomTheScreen();
  void Start__InvokeRepeating_Hand_Indication_Shower() override;
  void Cancel_Invoke_Hand_Indication_Shower() override;
  void Start__InvokeRepeating_Hand_Indication_Wiper() override;
  void Cancel_Invoke_Hand_Indication_Wiper() override;
  void Show_Indication_Hand_Shower();
  void Show_Indication_Hand_Wiper();
  void Activate_Bubbles_Again() override;
  engine::Routine ProgressBar_FadeOut() override;
  engine::Routine ProgressBar_FadeIn() override;
  void clearDirtFromTruck() override;
  void enableSoapColliders() override;
  engine::Routine clearAllSoapColliders() override;
  void Disable_Skip_Options();
  void hideTheScreenIndicator() override {}
  void showTheScreenIndicator() override {}
  void hideTheWiperIndicator() {}
  void showTheWiperIndicator() {}
  [[nodiscard]] int window_bubbles_present() const override;
  [[nodiscard]] engine::Behaviour& host() override { return *this; }

  // The entry in use: of the construction list for construction fuelling, of the destruction list for
  // destruction fuelling; null with neither.
  [[nodiscard]] truckItems* current_truck();
  [[nodiscard]] const truckItems* current_truck() const;
  [[nodiscard]] engine::Vec3 zoom_target() const;

 private:
  engine::Routine start_routine_steps();
  engine::Routine showNextBtn_02();
  engine::Routine loadTheLoadingScene();
  void showTutoFast();
  void Enable_FuelNozzel_RayCast();
  void startFuelCounter();
  void showFuelPumpIndicator();
  void hideTheIndicator();
  void letsGoThetruck();
  void set_moving_parts(bool running);
  void set_nozzles_take_touches(bool on);
  void set_pump_button(bool on);
  void fill_skid_line(truckItems& entry);
  void zoom_arrived();
  void zoom_out_arrived();
  void show_hint_hand(const engine::Ref<engine::GameObject>& hand, engine::Vec3 start);
  void hide_hint_hand(const engine::Ref<engine::GameObject>& hand, engine::Vec3 start);
  void set_truck_frozen(bool frozen);
  [[nodiscard]] bool nothing_to_clean() const;
  [[nodiscard]] CarController* vehicle(const engine::Ref<engine::GameObject>& body) const;
  [[nodiscard]] engine::Image& bar_image() const;
  [[nodiscard]] engine::GameObject* first_drag_object() const;
  [[nodiscard]] engine::GameObject* bar_frame() const;

  int pump_strokes_ = 0;
  int portions_delivered_ = 0;
  int litre_tenths_ = -1;  // the counter as a number of tenths; read from its text at the first tick
};
