#pragma once
#include <string>
#include <vector>

#include "minigames/tools/scene_partners.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite_mask.h"
#include "platform/ui/widgets/image.h"

class DragScript;
class washingScene;
struct truckItems;

// The trigger behaviour shared by the service scenes' tools and trigger objects (and the intro's arrival
// boundary). When its collider is entered it compares its own object's tag or name and the other's with
// a fixed table of pairs and carries out every pair that matches, in order; each pair calls into the
// scene's controller, the vehicle or the intro, or runs a chain of tweens. Besides, it fills the
// dryer's bar while the dryer is rubbed over the wet truck and spawns foam spots while the wiper is
// rubbed inside its boundary.
class collisionScript : public engine::Behaviour {
 public:
  bool isShowerNozelMove = false;
  engine::Ref<engine::SpriteMask> dirtMask;
  engine::Ref<engine::GameObject> dirtMaskPos, dirtMaskClones;
  std::vector<engine::Ref<engine::GameObject>> dirtObjs;
  std::vector<engine::Ref<engine::ParticleSystem>> levelCompleteParticles;
  bool isBackedStart = false;
  float bakedGroundSpeed = 0;
  float p_amount = 0;  // progress of the fueling scene's body soap and body wipe steps
  engine::Ref<engine::GameObject> cleanerClones;
  std::string dirtCleanPrefab;  // template path
  engine::Ref<engine::GameObject> wiper;
  bool isPaiting = false;
  engine::Ref<DragScript> dragScriptController;
  engine::Ref<washingScene> washingSceneController;
  bool isWashed = false;  // the shower stage has finished
  bool isSoap = false;
  std::vector<engine::Ref<engine::GameObject>> stonePieces;
  engine::Ref<engine::GameObject> obj;
  bool flag = false;
  int Bubbles_Counter = 0;
  int count = 1;  // stamps made, plus one
  std::string colorPrefab;  // template path of a foam spot
  engine::Ref<engine::GameObject> spraySpot;
  bool isCollided = false;      // the wiper is inside "soapWiperBoundry"
  bool isCollided_dry = false;  // the dryer is over "drySpinnerCollider"
  bool isCollided_engineRepair = false;
  engine::Ref<engine::GameObject> clones;
  bool flag_1 = false, flag2 = false;  // spot spawning running, stopped
  engine::Ref<engine::Image> progressBar;
  float Speed = 0;
  float spinningSpeed = 0;

  collisionScript();
  void start() override;
  void update() override;
  void on_trigger_enter_2d(engine::Collider2D& other) override;
  void on_trigger_exit_2d(engine::Collider2D& other) override;

  void startFillTheTank();
  void Cancel_Invoke_Hand_Indication_Shower();
  void Start__InvokeRepeating_Hand_Indication_Shower();
  void enableShowerNozel();
  void disableNozel();
  void stopGenDirtSpriteMasks();

  [[nodiscard]] FuelScenePartner* fuel_scene() const { return fuelSceneController.get(); }

 private:
  engine::Routine pair_routine(engine::Ref<engine::GameObject> other);
  void pair_routine_rest(const engine::GameObject& own, engine::GameObject& other);
  [[nodiscard]] bool has_fueling() const { return fuelSceneController.get() != nullptr; }
  [[nodiscard]] bool has_washing() const { return static_cast<bool>(washingSceneController); }
  [[nodiscard]] truckItems* washing_entry() const;
  [[nodiscard]] truckItems* soap_stage_entry() const;

  void instantiatePrefabs();
  void generateDirtSpriteMask();
  void instantiateCleanerPrefabs();
  void disableDirtObjects();

  // The pairs' effects; the table in the .cpp names them.
  void start_intro_dialogue(engine::GameObject& other);
  void break_stone(engine::GameObject& other);
  void stop_digging_vehicle(engine::GameObject& other);
  void connect_blue_wire(engine::GameObject& other);
  void connect_red_wire(engine::GameObject& other);
  void connect_wire(engine::GameObject& other, int cap_child);
  void rub_rust(engine::GameObject& other);
  void paint_rust(engine::GameObject& other);
  void reach_engine(engine::GameObject& other);
  void no_effect(engine::GameObject& other);
  void dryer_over_truck(engine::GameObject& other);
  void wiper_in_boundary(engine::GameObject& other);
  void stop_water_bubbles(engine::GameObject& other);
  void shower_step(engine::GameObject& other);
  void pick_corn(engine::GameObject& other);
  void pick_corn_other_side(engine::GameObject& other);
  void pick_corn_plant(engine::GameObject& other, float turn);
  void body_wipe_step(engine::GameObject& other);
  void window_wipe_step(engine::GameObject& other);
  void window_soap_step(engine::GameObject& other);
  void window_step(engine::GameObject& other, bool soap);
  void body_soap_step(engine::GameObject& other);
  void soap_stage_step(engine::GameObject& other);
  void enlarge_corn(engine::GameObject& other);
  void pick_bud(engine::GameObject& other);
  void grow_corn(engine::GameObject& other);
  void sprinkle_water(engine::GameObject& other);
  void start_farming(engine::GameObject& other);

  void window_soap_complete();
  void window_wipe_complete();
  void body_soap_complete();
  void body_wipe_complete();

  // The exit pairs.
  void wiper_leaves_boundary(engine::GameObject& other);
  void dryer_leaves_truck(engine::GameObject& other);
  void leave_engine(engine::GameObject& other);
  void stop_rubbing_rust(engine::GameObject& other);
  void stop_painting_rust(engine::GameObject& other);

  ScenePartner<FuelScenePartner> fuelSceneController;
  bool body_step_completed_ = false;  // the current body step has completed; reset by the hand-over
  bool drying_fed_ = false;
};
