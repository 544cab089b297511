#pragma once
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "minigames/tools/scene_partners.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"
#include "platform/media/particle_system.h"
#include "platform/media/sprite.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/physics/wheel_joint_2d.h"
#include "platform/ui/widgets/image.h"

// An event without arguments whose handlers may be added and removed from any thread.
class ToolEvent {
 public:
  int add(std::function<void()> handler);
  void remove(int handle);
  void raise();

 private:
  std::mutex lock_;
  std::map<int, std::function<void()>> handlers_;
  int next_ = 1;
};

// A hand tool the child picks up, drags and lets go. While it is held it follows the pointer and tells
// rubbing strokes (isDrag) from a resting finger; let go, it returns to where it was taken, unless its
// kind gives it another ending (the air pump, the oil bottle and the crane lifter stay where they go).
class DragScript : public engine::Behaviour {
 public:
  engine::Ref<engine::AudioSource> OnMouseDownSound, OnMouseUpSound;
  bool isDrySpinner = false;
  std::optional<engine::Sprite> stillSpinner;
  bool isWiper = false;
  bool Is_Indication_OnOff = false;  // pauses the fueling scene's wiper hint while held
  engine::Ref<engine::GameObject> Hand_Indication;
  engine::Ref<engine::AudioSource> Wiper_Sound;
  engine::Vec3 offsetValue{};
  engine::Vec3 screenPoint{};
  engine::Vec3 offset{};
  ToolEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  engine::Ref<engine::ParticleSystem> ps;
  engine::Vec2 startposition{};
  engine::Ref<engine::SpriteRenderer> spot;
  engine::Vec2 fingerDown{}, fingerUp{};  // screen pixels
  bool detectSwipeOnlyAfterRelease = false;
  float SWIPE_THRESHOLD = 20;
  bool isDrag = false;  // the finger made a stroke this frame
  engine::Vec3 DragScale{}, DropScale{};
  engine::Ref<engine::Image> anim_parent_img;
  std::shared_ptr<const engine::AnimatorController> linearController, reverseController;
  engine::Ref<engine::TweenAnimation> handle;
  bool isOilBottle = false;
  engine::Ref<engine::Image> radiaterCap, oilFuild, radiaterFillingLayer;
  engine::Ref<engine::GameObject> oilDropPos;
  bool isAirPump = false;
  engine::Ref<engine::GameObject> pumpDropPos;  // carries a canvas group
  engine::Ref<engine::GameObject> GlobalCanvas;
  bool isCraneLifter = false;
  engine::Ref<engine::GameObject> craneDrag, hookPos, craneTool, craneTool_hint;
  engine::Vec3 offsetCranePos{};
  bool isSteelCrane = false;
  engine::Ref<engine::GameObject> steelCraneDrag;
  engine::Ref<engine::AudioSource> steelCraneSound;
  engine::Ref<engine::GameObject> steelCraneOtherJoint;
  engine::Ref<engine::PolygonCollider2D> steelCollider;
  engine::Ref<engine::Animator> knifeTool;
  float craneToolSpeed = 0;
  engine::Ref<engine::GameObject> otherJoint;
  engine::Vec2 jointOffset{};
  engine::Ref<engine::AudioSource> assembledSound, raditorOilSound;
  engine::Ref<engine::CircleCollider2D> digHole;
  engine::Ref<engine::WheelJoint2D> digWheel;
  engine::Ref<engine::CircleCollider2D> diggedWheel;
  bool isHooked = false;
  float timeToLift = 0;
  engine::Ref<engine::BoxCollider2D> batteryTerminal_1, batteryTerminal_2;
  bool isFireExtinguisher = false, isAirBlore = false, isBatteryWires = false, isSteelGrinder = false,
       isPaitingGun = false, isEngineOilBottle = false;

  DragScript();
  void start() override;
  void update() override;
  void on_mouse_down() override;
  void on_mouse_drag() override;
  void on_mouse_up() override;

  void OnMouseUp() { on_mouse_up(); }
  void goBackToDefPos();
  void GetBackAirPumpToDefPos();
  void restartScene();

 private:
  [[nodiscard]] engine::Vec3 pointer_world(engine::Vec2 pixel_offset = {}) const;
  void read_touches();
  void stroke_test();
  void play_release_animation(engine::Animator& animator);
  engine::Routine give_back_collider();
  void place_air_pump();
  void pour_oil();
  engine::Routine return_oil_bottle();
  void hook_crane();
  void enable_box(bool on);

  ScenePartner<FuelScenePartner> fuelSceneController;
};
