/*
 * Lets the player carry a tool with the pointer and plays the effects of taking and releasing it.
 * The press stores the home position and the grip offset, each drag event moves the tool and feeds
 * the touches to the stroke test, and the release starts the way home or the ending of the tool's
 * kind. The box collider serves as the lock: release turns it off, and the end of a return gives
 * it back. Apart from this, update eases the crane's trolley and the hooked wheel each frame.
 */
#include "minigames/tools/DragScript.h"

#include <algorithm>
#include <cmath>

#include "minigames/ropes/RopeBridge.h"
#include "minigames/scene_lookup.h"
#include "minigames/vehicle/CarController.h"
#include "platform/anim/tween.h"
#include "platform/core/camera.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/ui/widgets/canvas_group.h"

using namespace engine;

namespace {

constexpr double kPickUpSeconds = 0.5;
constexpr double kReturnSeconds = 0.5;
constexpr float kPickUpPixelsBelow = 3;  // the pick-up offset is taken this far below the pointer
constexpr int kDigWheelIndex = 2;        // the vehicle's third wheel joint

// Covers the share t of the remaining way: from 10 toward 20 with t = 0.25 gives 12.5, and t = 1
// lands on the target.
Vec2 ease_toward(Vec2 value, Vec2 target, float t) { return value + (target - value) * t; }
// The clamp keeps a long frame from overshooting: rate 5 gives 0.1 after 0.02 s, but after 0.5 s
// the product 2.5 becomes 1.
float fraction(double rate) { return static_cast<float>(std::clamp(Time::delta_time() * rate, 0.0, 1.0)); }

}  // namespace

// --- DragScript -------------------------------------------------------------------------------------

DragScript::DragScript() {
  EXPOSE_METHODS(&DragScript::OnMouseUp, &DragScript::goBackToDefPos, &DragScript::GetBackAirPumpToDefPos,
                 &DragScript::restartScene);
}

void DragScript::start() {
  if (isSteelCrane) steelCollider->set_enabled(true);
  startposition = transform().position().xy();
  if (CarController* vehicle = Objects::find_object_of_type<CarController>()) {
    const auto joints = vehicle->game_object().get_components<WheelJoint2D>();
    // With fewer than three joints digWheel is not set here, and update passes over a wheel that
    // is not alive.
    if (joints.size() > kDigWheelIndex) digWheel = joints[kDigWheelIndex];
  }
  fuelSceneController.find();
}

// Throws when the scene has no main camera, so a press or drag then fails at this point.
Vec3 DragScript::pointer_world(Vec2 pixel_offset) const {
  const Vec2 pixel = Input::mouse_position() + pixel_offset;
  return scene_lookup::required(Camera::main(), "camera for the drag tool").screen_to_world_point({pixel.x, pixel.y, 0});
}

void DragScript::enable_box(bool on) {
  if (auto* box = get_component<BoxCollider2D>()) box->set_enabled(on);
}

// --- Pick-up ----------------------------------------------------------------------------------------

void DragScript::on_mouse_down() {
  if (Is_Indication_OnOff) {
    if (auto* fueling = fuelSceneController.get()) fueling->Cancel_Invoke_Hand_Indication_Wiper();
  }
  if (OnMouseDownSound) OnMouseDownSound->play();
  // Taken afresh at each press, so the tool goes back to where it was last picked up and not to
  // where the scene started it.
  startposition = transform().position().xy();
  if (handle) handle->play();
  if (ps) {
    ps->play();
    // spot is used without a test of its own, so a tool with ps must have spot assigned too.
    tween::fade(*spot, 1, 0.5);
  }
  if (isSteelCrane) {
    steelCraneSound->play();
    tween::fade_volume(*steelCraneSound, 1, 1);
  }
  tween::scale(transform(), DragScale, kPickUpSeconds);
  if (!isDrySpinner) {
    if (auto* animator = game_object().get_component_in_children<Animator>()) {
      // The still picture gives way to the animated one; give_back_collider shows it again after
      // the release.
      anim_parent_img->set_enabled(false);
      animator->set_controller(linearController);
      animator->set_enabled(true);
    }
  }
  // Sampling lower makes the offset larger. With one world unit per pixel, a tool at y 100 and the
  // pointer at 90, the sample is 87 and the offset 13, so the first drag puts the tool at 103 plus
  // offsetValue.
  offset = transform().position() - pointer_world({0, -kPickUpPixelsBelow});
  if (isWiper || !(isOilBottle || isAirPump || isDrySpinner))
    tween::move(transform(), transform().position() + offsetValue, 0.1);
  ActionDownEvent.raise();
  if (isAirPump) game_object().set_parent(GlobalCanvas.get());
  if (isSteelCrane) {
    // While the tool is held but not yet dragged, the trolley aims 1.5 to its side: a tool at x 4
    // gives the goal 5.5. The first drag event sets the goal back to 4.
    jointOffset = {1.5f, 0};
    knifeTool->set_enabled(true);
  }
  if (isDrySpinner) {
    if (auto* spin = get_component<Animator>()) spin->set_enabled(true);
  }
  // Testing the first terminal stands for both, so the two must be assigned together.
  if (batteryTerminal_1) {
    batteryTerminal_1->set_enabled(true);
    batteryTerminal_2->set_enabled(true);
  }
  // The engine reports the pick-up frame here and not to the drag, so the touch that has just begun
  // sets the stroke's reference point now.
  read_touches();
}

// --- Drag -------------------------------------------------------------------------------------------

void DragScript::on_mouse_drag() {
  const Vec3 p = pointer_world();
  // The dry spinner slides sideways only: it keeps its height and takes no offsetValue.
  if (isDrySpinner) transform().set_position({p.x + offset.x, transform().position().y, 0});
  else transform().set_position({p.x + offset.x + offsetValue.x, p.y + offset.y + offsetValue.y, 0});
  ActionMoveEvent.raise();
  read_touches();
  if (isSteelCrane) {
    jointOffset = {0, 0};
    knifeTool->set_enabled(true);
  }
}

// Turns the touch phases into isDrag. Since stroke_test is called only for Moved, setting
// detectSwipeOnlyAfterRelease keeps this method from ever raising isDrag.
void DragScript::read_touches() {
  for (const Touch& touch : Input::touches()) {
    switch (touch.phase) {
      case TouchPhase::Began:
        fingerUp = fingerDown = touch.position;
        break;
      case TouchPhase::Moved:
        if (!detectSwipeOnlyAfterRelease) {
          fingerDown = touch.position;
          stroke_test();
        }
        break;
      case TouchPhase::Ended:
        isDrag = false;
        fingerDown = touch.position;
        break;
      case TouchPhase::Stationary:
      case TouchPhase::Canceled:
        break;  // a resting finger keeps the last value
    }
  }
}

// A stroke needs more than the threshold along one axis, and more than along the other. With 20
// pixels, a move of (12, 0) is none, but a further 12 makes 24 from the same reference and counts;
// an exact diagonal such as (25, 25) does not.
void DragScript::stroke_test() {
  const float vertical = std::abs(fingerDown.y - fingerUp.y);
  const float horizontal = std::abs(fingerDown.x - fingerUp.x);
  const bool stroke = (vertical > SWIPE_THRESHOLD && vertical > horizontal) ||
                      (horizontal > SWIPE_THRESHOLD && horizontal > vertical);
  isDrag = stroke;
  if (stroke) fingerUp = fingerDown;  // else the reference stays, so slow movement adds up
}

// --- Release ----------------------------------------------------------------------------------------

void DragScript::on_mouse_up() {
  if (Is_Indication_OnOff) {
    if (auto* fueling = fuelSceneController.get()) fueling->Start__InvokeRepeating_Hand_Indication_Wiper();
    if (Wiper_Sound) Wiper_Sound->stop();
  }
  if (isWiper && OnMouseUpSound) OnMouseUpSound->play();
  enable_box(false);  // it cannot be taken again until its return ends
  if (OnMouseDownSound) OnMouseDownSound->stop();
  if (isSteelCrane) tween::fade_volume(*steelCraneSound, 0, 1);
  if (handle) handle->pause();
  tween::scale(transform(), DropScale, kPickUpSeconds);
  if (!isDrySpinner) {
    if (auto* animator = game_object().get_component_in_children<Animator>()) play_release_animation(*animator);
  }
  if (ps) {
    ps->stop();
    // The fade-in from the press may still be running, and would work against the fade-out started
    // next.
    tween::kill(*spot);
    tween::fade(*spot, 0, 0.1);
  }
  // The return outlives the tool when a finished step removes it on the way home.
  Ref<DragScript> self = this;
  // These three kinds run endings of their own below; a second move tween would pull them home at
  // the same time.
  if (!isOilBottle && !isAirPump && !isCraneLifter) {
    tween::move(transform(), {startposition.x, startposition.y, 0}, kReturnSeconds).on_complete([self] {
      if (self) self->enable_box(true);
    });
  }
  if (isDrySpinner) {
    if (auto* spin = get_component<Animator>()) spin->set_enabled(false);
    if (auto* image = get_component<Image>()) image->set_sprite(stillSpinner);
    else if (auto* picture = get_component<SpriteRenderer>()) picture->set_sprite(stillSpinner);
  }
  if (isAirPump) place_air_pump();
  if (isOilBottle)
    tween::move(transform(), oilDropPos->transform().position(), kReturnSeconds).on_complete([self] {
      if (self) self->pour_oil();
    });
  // Handlers run inside this call, after the tweens home have been started and before the crane
  // lifter is hooked.
  ActionUpEvent.raise();
  if (isCraneLifter) hook_crane();
  if (isSteelCrane) knifeTool->set_enabled(false);
  if (batteryTerminal_1) {
    batteryTerminal_1->set_enabled(false);
    batteryTerminal_2->set_enabled(false);
  }
  if (isEngineOilBottle) enable_box(false);
}

// Plays the animation backwards after a release and keeps the tool locked until give_back_collider
// has waited 0.5 s, as long as the way home takes.
void DragScript::play_release_animation(Animator& animator) {
  enable_box(false);
  animator.set_controller(reverseController);
  animator.set_enabled(true);
  start_routine(give_back_collider());
}

Routine DragScript::give_back_collider() {
  co_await wait_seconds(0.5);
  anim_parent_img->set_enabled(true);
  enable_box(true);
}

// Swaps the dragged pump for the one at its place: the first fades out while pumpDropPos fades in.
// The dragged object stays in the scene but loses its raycast target and its collider, so it
// cannot be taken again.
void DragScript::place_air_pump() {
  tween::move(transform(), pumpDropPos->transform().position(), kReturnSeconds).on_complete([this] {
    enable_box(true);
    if (assembledSound) assembledSound->play();
    tween::fade(scene_lookup::required(get_component<Image>(), "image on the air pump"), 0, 0.5);
    pumpDropPos->set_active(true);
    tween::fade(scene_lookup::required(pumpDropPos->get_component<CanvasGroup>(), "canvas group on the pump's place"), 1, 0.5).on_complete([this] {
      if (auto* image = get_component<Image>()) image->set_raycast_target(false);
      if (auto* box = get_component<BoxCollider2D>()) Objects::destroy(*box);
      ScenePartner<AssembleScenePartner> assembling;
      assembling.find();
      if (auto* a = assembling.get()) a->cancelTheTutoInvoke();
    });
  });
}

// Each step starts when the one before ends: the cap opens in 0.5 s, the bottle tips in 1 s and
// the stream grows in 0.5 s. Only then does the radiator start to fill.
void DragScript::pour_oil() {
  enable_box(false);
  tween::rotate(radiaterCap->transform(), {0, 0, -90}, 0.5).on_complete([this] {
    tween::rotate(transform(), {0, 0, -90}, 1).on_complete([this] {
      tween::fill(*oilFuild, 1, 0.5).on_complete([this] {
        raditorOilSound->play();
        // At a fill of 1 the whole stream shows whatever the origin is, so the change is not seen;
        // the later emptying runs from the new origin.
        oilFuild->set_fill_origin(2);
        if (auto* stream = oilFuild->get_component<TweenAnimation>()) stream->play();
        tween::fill(*radiaterFillingLayer, 1, 10);
        start_routine(return_oil_bottle());
      });
    });
  });
}

Routine DragScript::return_oil_bottle() {
  // The wait starts together with the 10 s fill, so the layer fades from second 9 to 10 and is
  // gone as the fill ends.
  co_await wait_seconds(9);
  tween::fade(*radiaterFillingLayer, 0, 1).on_complete([this] { tween::fade_volume(*raditorOilSound, 0, 0.5); });
  tween::fill(*oilFuild, 0, 0.5).on_complete([this] {
    tween::rotate(transform(), {0, 0, 0}, 1).on_complete([this] {
      // Overwrites the field, so later releases shrink the bottle to 0.7 as well.
      DropScale = {0.7f, 0.7f, 0.7f};
      tween::scale(transform(), DropScale, 0.5);
      if (auto* label = game_object().child(0) ? game_object().child(0)->get_component<Image>() : nullptr)
        tween::fade(*label, 0.3f, 0.5);
      goBackToDefPos();
      tween::rotate(radiaterCap->transform(), {0, 0, 0}, 0.5);
    });
  });
}

void DragScript::hook_crane() {
  const Vec3 hook = hookPos->transform().position();
  // The x and y of offsetCranePos are added to the hook, but its z is used as it is: hook (3, 5)
  // with offset (1, -2, 0) gives (4, 3, 0).
  tween::move(transform(), {hook.x + offsetCranePos.x, hook.y + offsetCranePos.y, offsetCranePos.z}, kReturnSeconds);
  tween::rotate(craneTool->transform(), {0, 0, 9.54f}, 1);
  tween::fade(scene_lookup::required(craneTool_hint->get_component<Image>(), "image on the crane hint"), 0, 1).on_complete([this] {
    if (RopeBridge* bridge = Objects::find_object_of_type<RopeBridge>()) start_routine(bridge->hookedTheTruck());
  });
  enable_box(false);
}

// Does not give the box back, so a caller that locked the tool keeps it locked. Its tweens have no
// completion callback, which lets body_wipe_complete destroy the component right after this call.
void DragScript::goBackToDefPos() {
  if (OnMouseDownSound) OnMouseDownSound->stop();
  tween::move(transform(), {startposition.x, startposition.y, 0}, kReturnSeconds);
  if (isSteelCrane) {
    tween::local_move(steelCraneOtherJoint->transform(), {-1.21f, 4.18f, 0}, kReturnSeconds);
    tween::local_move(otherJoint->transform(), {-1.21f, otherJoint->transform().local_position().y, 0}, kReturnSeconds);
  }
}

void DragScript::GetBackAirPumpToDefPos() {
  tween::fade(scene_lookup::required(pumpDropPos->get_component<CanvasGroup>(), "canvas group on the pump's place"), 0, 0.5);
}

void DragScript::restartScene() { Scenes::load(0); }

// --- Every frame ------------------------------------------------------------------------------------

void DragScript::update() {
  if (isHooked) {
    const float t = fraction(timeToLift);
    if (CircleCollider2D* hole = digHole.get_if_alive()) hole->set_offset(ease_toward(hole->offset(), {2.8f, -103.26f}, t));
    if (WheelJoint2D* wheel = digWheel.get_if_alive()) wheel->set_anchor(ease_toward(wheel->anchor(), {14.34f, -9.85f}, t));
    if (CircleCollider2D* stuck = diggedWheel.get_if_alive()) {
      // Unlike the eased values, the radius changes at a constant timeToLift units per second and
      // stops exactly at 1.2: with 2 and frames of 0.05 s it goes 1.0, 1.1, 1.2. timeToLift must
      // not be negative, since std::clamp needs its bounds in order.
      const float most = static_cast<float>(Time::delta_time()) * timeToLift;
      const float r = stuck->radius();
      stuck->set_radius(r + std::clamp(1.2f - r, -most, most));
    }
  }
  if (isSteelCrane) {
    Transform& trolley = otherJoint->transform();
    const Vec3 here = trolley.position();
    // The trolley follows the tool's x but starts from its own y, so it stays at its height as
    // long as jointOffset.y is 0.
    const Vec2 goal{transform().position().x + jointOffset.x, here.y + jointOffset.y};
    const Vec2 next = ease_toward(here.xy(), goal, fraction(craneToolSpeed));
    trolley.set_position({next.x, next.y, 0});
  }
}
