/*
 * Turns trigger contacts between tools and scene objects into the steps of the minigames. Entry
 * and exit look up the names or tags of both objects in rule tables, whose rows lead to the
 * handlers. The soap, shower and wipe handlers count contacts into a progress value and, at its
 * limit, hand over to the next tool through the washing or fueling scene. Contacts that last only
 * set flags, which update combines with the stroke state of the DragScript, so drying and foaming
 * go on only while the tool is rubbed.
 */
#include "minigames/tools/collisionScript.h"

#include <algorithm>
#include <array>

#include "minigames/contact_rules.h"
#include "minigames/scene_lookup.h"
#include "minigames/tools/DragScript.h"
#include "minigames/vehicle/CarController.h"
#include "minigames/washing/washingScene.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/anim/tween_animation.h"
#include "platform/core/facades.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/rigid_body_2d.h"
#include "platform/physics/shape_colliders_2d.h"
#include "shell/cutSceneScript.h"

using namespace engine;
namespace rules = contact_rules;
using scene_lookup::child_of;
using scene_lookup::parent_of;
using scene_lookup::required;

namespace {

constexpr int kWindowBubbles = 24;
constexpr float kWindowBubbleFill = 0.042f;  // 24 bubbles give 1.008, a full bar

// A window pass ends at its 24th touch, or once every bubble was touched when the window holds fewer
// (it would never end otherwise).
int window_pass_end(const FuelScenePartner& fueling) {
  // 30 bubbles present still give 24, and 10 give 10. The lower bound of 1 keeps the division in
  // window_step valid when none is present.
  return std::clamp(fueling.window_bubbles_present(), 1, kWindowBubbles);
}
// Kept below 1 so that rounding in the summed steps cannot leave a full bar just short of the end.
constexpr float kBodyStepDone = 0.98f;
constexpr double kSpotEvery = 0.05;
constexpr double kBubbleAnimateWait = 0.3;

template <class T>
void disable(GameObject& object) {
  // A missing component is passed over here, whereas the fade helpers below throw when there is
  // nothing to fade.
  if (auto* c = object.get_component<T>()) c->set_enabled(false);
}

template <class T>
void destroy_component(GameObject& object) {
  if (auto* c = object.get_component<T>()) Objects::destroy(*c);
}

SpriteRenderer* sprite_of(GameObject& object) { return object.get_component<SpriteRenderer>(); }
Image* image_of(GameObject& object) { return object.get_component<Image>(); }

void fade_sprite(GameObject& object, float alpha, double seconds) {
  tween::fade(required(sprite_of(object), "sprite on " + object.name()), alpha, seconds);
}

void fade_image(GameObject& object, float alpha, double seconds) {
  tween::fade(required(image_of(object), "image on " + object.name()), alpha, seconds);
}

}  // namespace

collisionScript::collisionScript() {
  EXPOSE_METHODS(&collisionScript::startFillTheTank, &collisionScript::Cancel_Invoke_Hand_Indication_Shower,
                 &collisionScript::Start__InvokeRepeating_Hand_Indication_Shower, &collisionScript::enableShowerNozel,
                 &collisionScript::disableNozel, &collisionScript::stopGenDirtSpriteMasks,
                 &collisionScript::instantiatePrefabs, &collisionScript::generateDirtSpriteMask,
                 &collisionScript::instantiateCleanerPrefabs, &collisionScript::disableDirtObjects);
}

void collisionScript::start() {
  Time::set_target_frame_rate(60);
  dragScriptController = Objects::find_object_of_type<DragScript>();
  washingSceneController = Objects::find_object_of_type<washingScene>();
  fuelSceneController.find();
  if (truckItems* entry = washing_entry()) {
    // Copied once at the start, while washing_entry() asks the washing scene again at each call.
    // Code that needs the truck now in use must go through that method.
    dirtMask = entry->dirtMask;
    dirtMaskPos = entry->dirtMaskPos;
    dirtMaskClones = entry->dirtMaskClones;
  }
}

// Null without a living washing scene, and also when that scene has no current truck, so callers
// must allow for both or use required().
truckItems* collisionScript::washing_entry() const {
  washingScene* washing = washingSceneController.get_if_alive();
  return washing ? washing->current_truck() : nullptr;
}

// The soap stage's entry. The plane and drone variants of the repair game would take entries 7 and 8;
// nothing in the game enables them, so the stage always uses the entry in use.
truckItems* collisionScript::soap_stage_entry() const { return washing_entry(); }

// --- Every frame: the dryer's bar and the wiper's foam spots ---------------------------------------

void collisionScript::update() {
  DragScript* tool = dragScriptController.get_if_alive();
  if (!tool) return;
  if (washingScene* washing = washingSceneController.get_if_alive()) {
    if (tool->isDrag) {
      Speed = spinningSpeed;
      if (isCollided_dry) {
        Image& bar = *progressBar;
        // Speed is the fill gained per second of rubbing: 0.1 fills an empty bar in 10 s. The cap
        // keeps the value passed on to disableWaterDrops at 1 or less.
        bar.set_fill_amount(std::min(1.0f, bar.fill_amount() + static_cast<float>(Time::delta_time()) * Speed));
        washing->disableWaterDrops(bar.fill_amount());
      }
    } else {
      Speed = 0;
    }
  }
  if (has_fueling()) {
    if (tool->isDrag) {
      // The two flags turn a lasting state into single events. The first frame with a stroke
      // inside the boundary starts the repeating call, and the first frame without a stroke
      // cancels it; the frames between do neither, so calls do not pile up.
      if (!flag_1 && isCollided) {
        flag_1 = true;
        flag2 = false;
        invoke_repeating("instantiatePrefabs", 0, kSpotEvery);
      }
    } else if (!flag2) {
      flag_1 = false;
      flag2 = true;
      cancel_invoke("instantiatePrefabs");
    }
  }
}

void collisionScript::instantiatePrefabs() {
  DragScript* tool = dragScriptController.get_if_alive();
  // The repeating call can still come due between the end of a stroke and the update that cancels
  // it.
  if (!tool || !tool->isDrag) return;
  GameObject& spot = required(Objects::instantiate(colorPrefab), "foam spot template " + colorPrefab);
  spot.transform().set_position(spraySpot->transform().position());
  if (clones) spot.set_parent(clones.get());
  spot.set_active(true);
}

// --- Trigger entry: the table of pairs ---------------------------------------------------------------

void collisionScript::on_trigger_enter_2d(Collider2D& other_collider) {
  using R = rules::Rule<collisionScript>;
  using S = collisionScript;
  // In each row the first condition is for this object and the second for the one it touches. The
  // pair of soapMachine and soapParticles stands here for the fueling scene and in soap_stage for
  // the washing scene; the check at the end of the row picks the one that applies. The tables are
  // static and shared by all instances, so rows must not hold anything that belongs to one object.
  static const std::array before_wait = {
      R{rules::name("chrBoundry"), rules::name("chr"), &S::start_intro_dialogue},
      R{rules::tag("steelCraneKnife"), rules::name("stoneSmaalPieces"), &S::break_stone},
      R{rules::name("digWheel"), rules::tag("digHole"), &S::stop_digging_vehicle},
      R{rules::tag("batteryWires_blue"), rules::tag("blueTerminal"), &S::connect_blue_wire},
      R{rules::tag("batteryWires_red"), rules::tag("redTerminal"), &S::connect_red_wire},
      R{rules::tag("bladeCollider"), rules::tag("rustedPart"), &S::rub_rust},
      R{rules::tag("paintCollider"), rules::tag("rustedPart"), &S::paint_rust},
      R{rules::tag("fireRemover"), rules::tag("engineBoundry"), &S::reach_engine},
      R{rules::tag("airBlower"), rules::tag("engineBoundry"), &S::reach_engine},
      R{rules::tag("engineWires"), rules::tag("batteryPlugs"), &S::no_effect},
      R{rules::tag("drySpinner"), rules::tag("drySpinnerCollider"), &S::dryer_over_truck},
      R{rules::tag("wiperMachine"), rules::tag("soapWiperBoundry"), &S::wiper_in_boundary},
      R{rules::tag("WaterBubblesCollider"), rules::tag("stopTheWaterBubbles"), &S::stop_water_bubbles},
      R{rules::tag("waterShower"), rules::tag("soapParticles"), &S::shower_step},
      R{rules::tag("pickTheCornPlant"), rules::tag("cornPlant"), &S::pick_corn},
      R{rules::tag("pickTheCornPlant_otherSide"), rules::tag("cornPlant"), &S::pick_corn_other_side},
      R{rules::tag("wiperMachine"), rules::tag("soapParticles"), &S::body_wipe_step},
      R{rules::tag("wiperMachine"), rules::tag("WindowBubbles"), &S::window_wipe_step},
      R{rules::tag("soapMachine"), rules::tag("WindowBubbles"), &S::window_soap_step},
      R{rules::tag("soapMachine"), rules::tag("soapParticles"), &S::body_soap_step, &S::has_fueling},
  };
  static const std::array soap_stage = {
      R{rules::tag("soapMachine"), rules::tag("soapParticles"), &S::soap_stage_step, &S::has_washing},
  };
  GameObject& own = game_object();
  GameObject& other = other_collider.game_object();
  rules::apply_matching<S>(before_wait, *this, own, other);
  const bool waits = rules::apply_matching<S>(soap_stage, *this, own, other) > 0;
  // The soap stage's pair waits 0.3 s before the rest of the table is tested; the others go on at once.
  if (waits) start_routine(pair_routine(other));
  else pair_routine_rest(own, other);
}

void collisionScript::pair_routine_rest(const GameObject& own, GameObject& other) {
  using R = rules::Rule<collisionScript>;
  using S = collisionScript;
  // Handlers of the first table have already run when these rows are tested, so tags they changed
  // count here with their new value.
  static const std::array after_wait = {
      R{rules::tag("fuelNozel"), rules::tag("fuelTankCap"), &S::no_effect},
      R{rules::tag("enlargeCornCollider"), rules::tag("cornOneStage"), &S::enlarge_corn},
      R{rules::tag("pickTheSmallBuds"), rules::tag("smallBuds"), &S::pick_bud},
      R{rules::tag("cornSprayBody"), rules::tag("convetToCorn"), &S::grow_corn},
      R{rules::name("waterMachine"), rules::tag("waterSprinkles"), &S::sprinkle_water},
      R{rules::name("airPlaneMachine"), rules::tag("waterSprinkles"), &S::sprinkle_water},
      R{rules::tag("startFarmingNow"), rules::tag("bakedGroundCollider"), &S::start_farming},
  };
  rules::apply_matching<S>(after_wait, *this, own, other);
}

// Takes a Ref by value because the coroutine outlives the contact: the touched object may be
// destroyed during the wait, and a plain reference would then dangle.
Routine collisionScript::pair_routine(Ref<GameObject> other) {
  co_await wait_seconds(kBubbleAnimateWait);
  if (!other) co_return;
  if (auto* bubble = other->get_component<TweenAnimation>()) bubble->restart_by_id("bubbleAnimate");
  pair_routine_rest(game_object(), *other);
}

// --- The live scenes' pairs -------------------------------------------------------------------------

void collisionScript::start_intro_dialogue(GameObject& other) {
  // The boundary switches itself off so that the arrival starts the dialogue once. The routine is
  // started on the intro controller and not on this object, which is now inactive.
  game_object().set_active(false);
  set_character_idle(other, true);
  if (cutSceneScript* intro = Objects::find_object_of_type<cutSceneScript>()) intro->start_routine(intro->startDialogs());
  else Debug::log_error("The arrival boundary finds no intro controller in the scene");
}

// Only marks the contact; update fills the bar while the mark is set and the tool is rubbed, and
// dryer_leaves_truck clears it.
void collisionScript::dryer_over_truck(GameObject&) { isCollided_dry = true; }

void collisionScript::wiper_in_boundary(GameObject&) { isCollided = true; }

void collisionScript::stop_water_bubbles(GameObject& other) {
  // Without its box the touched object cannot set off this pair again.
  destroy_component<BoxCollider2D>(other);
  game_object().set_active(false);
  washingSceneController->stopTheWaterparticles();
}

void collisionScript::shower_step(GameObject& other) {
  washingScene& washing = *washingSceneController;
  // Switched off before the count is raised, so a spot that the shower crosses again is not
  // counted twice.
  disable<CircleCollider2D>(other);
  washing.updateTargetAmount_water();
  fade_sprite(other, 0, 0.5);
  // A spot may carry one more sprite in its first child, which has to vanish with it. If there is
  // such a child, it must have a sprite, or the step throws.
  if (other.child_count() > 0) fade_sprite(child_of(other, 0), 0, 0.5);
  // Spots touched after the end still come here with the washing complete; isWashed keeps the
  // ending to a single run.
  if (washing.isWashingComplete() && !isWashed) {
    isWashed = true;
    washing.removeTheRemainingDirt();
    washing.stopTheWaterparticles();
    washing.enableWaterItems();
    washing.showDrySpinner();
  }
}

void collisionScript::soap_stage_step(GameObject& other) {
  washingScene& washing = *washingSceneController;
  truckItems& entry = required(soap_stage_entry(), "washing entry in use");
  disable<CircleCollider2D>(other);
  // Compares addresses only, and removes nothing if the spot is not in the list. The length left
  // over is what the stage's end is judged by, so this must come before the count below.
  std::erase_if(entry.soapBubbles, [&](const Ref<GameObject>& spot) { return spot.unchecked() == &other; });
  washing.updateTargetAmount();
  tween::scale(other.transform(), RandomRange::range(0.5f, 0.6f), 0.3);
  // With a threshold of 5 the stage goes on while 5 spots are left and ends at 4.
  const auto left = static_cast<int>(entry.soapBubbles.size());
  // With a threshold of 0 no count is below it; the stage then ends once no spot is left.
  const bool done = left < entry.thresholdValue || (entry.thresholdValue <= 0 && left == 0);
  // The mark is kept in the washing scene, so further spots still shrink and count but do not
  // start the ending again.
  if (washing.isThresholdValueAchieve || !done) return;
  washing.showRestOfTheSoap();
  washing.isThresholdValueAchieve = true;
  washing.removeDirtFromTheTruck();
  if (washing.isConstructionWash) washing.stopTuto();
  for (const auto& particles : levelCompleteParticles) particles->play();
  washing.showShowerMachine();
}

void collisionScript::body_soap_step(GameObject& other) {
  // Needs no null test, since this handler's row in the table applies only while has_fueling
  // holds.
  FuelScenePartner& fueling = *fuel_scene();
  if (!fueling.soapParticlesSound->is_playing()) fueling.soapParticlesSound->play();
  GameObject& frame = parent_of(*fueling.progressBar);
  if (!frame.active_self()) {
    frame.set_active(true);
    fade_image(frame, 1, 0.5);
  }
  // The callback reads p_amount when its tween ends, not the value of its own contact. With steps
  // of 0.1, tweens still running at the tenth contact can all find the bar full, which is why
  // body_step_completed_ is tested as well.
  p_amount += fueling.progressAmount;
  tween::fill(required(image_of(*fueling.progressBar), "progress bar image"), p_amount, 0.3).on_complete([this] {
    if (p_amount >= kBodyStepDone && !body_step_completed_) body_soap_complete();
  });
  disable<CircleCollider2D>(other);
  tween::fade(required(sprite_of(other), "soap spot sprite"), 1, 0.01);
  // The spot is made opaque almost at once but starts at size zero, so it is seen to grow and not
  // to pop up. The Ref covers a spot that is destroyed during the 0.3 s.
  other.transform().set_local_scale({0, 0, 0});
  Ref<GameObject> spot = other;
  tween::scale(other.transform(), Vec3{1, 1, 1}, 0.3).on_complete([spot] {
    if (!spot) return;
    if (auto* grow = spot->get_component<TweenAnimation>()) grow->restart_by_id("scaleUp");
  });
}

void collisionScript::body_soap_complete() {
  body_step_completed_ = true;  // once, until the wiper winder is handed over
  FuelScenePartner& fueling = *fuel_scene();
  fueling.clearDirtFromTruck();
  // The relay can go at once, but the item is only disabled, because it still has to carry the
  // tool back to its place.
  if (Component* relay = component_with<DragEventsPartner>(game_object())) Objects::destroy(*relay);
  if (Component* item = component_with<DraggableItemPartner>(game_object())) {
    item->set_enabled(false);
    dynamic_cast<DraggableItemPartner&>(*item).GoBackToDefaultPos();
  }
  GameObject& bar = *fueling.progressBar;
  GameObject& frame = parent_of(bar);
  Ref<GameObject> frame_ref = frame, bar_ref = bar;
  tween::fade(required(image_of(frame), "bar frame image"), 0, 0.5).on_complete([frame_ref] {
    if (frame_ref) frame_ref->set_active(false);
  });
  // The fill is emptied only after the fade, so the player does not see the bar drop to 0.
  tween::fade(required(image_of(bar), "bar image"), 0, 0.5).on_complete([bar_ref] {
    if (bar_ref) required(bar_ref->get_component<Image>(), "bar image").set_fill_amount(0);
  });
  fade_sprite(child_of(game_object(), 0), 0.3f, 0.5);
  GameObject& winder = *fueling.wiperWinder;
  Ref<collisionScript> self = this;
  // The wipe step is opened only when the winder is fully visible. Until then its handle keeps its
  // DragScript and box as they were, and the tool's own state is reset in the same callback, so no
  // contact falls between the two steps.
  tween::fade(required(sprite_of(winder), "wiper winder sprite"), 1, 0.5).on_complete([self] {
    if (!self) return;
    FuelScenePartner* f = self->fuel_scene();
    if (!f) return;
    self->p_amount = 0;
    self->body_step_completed_ = false;  // the hand-over starts the wipe step afresh
    f->enableSoapColliders();
    GameObject& handle = parent_of(*f->wiperWinder);
    if (auto* drag = handle.get_component<DragScript>()) drag->set_enabled(true);
    if (auto* box = handle.get_component<BoxCollider2D>()) box->set_enabled(true);
  });
}

void collisionScript::body_wipe_step(GameObject& other) {
  // The row for this pair has no scene check, so a missing controller is reported here by an
  // exception.
  FuelScenePartner& fueling = required(fuel_scene(), "fueling controller");
  disable<CircleCollider2D>(other);
  if (!fueling.soapParticlesSound->is_playing()) fueling.soapParticlesSound->play();
  GameObject& bar = *fueling.progressBar;
  GameObject& frame = parent_of(bar);
  if (!frame.active_self()) {
    frame.set_active(true);
    fade_image(frame, 1, 0.5);
    // body_soap_complete faded both the frame and the bar to 0, so both have to be brought back;
    // the soap step shows only the frame.
    fade_image(bar, 1, 0.5);
  }
  p_amount += fueling.progressAmount;
  tween::fill(required(image_of(bar), "bar image"), p_amount, 0.3).on_complete([this] {
    if (p_amount >= kBodyStepDone && !body_step_completed_) body_wipe_complete();
  });
}

void collisionScript::body_wipe_complete() {
  body_step_completed_ = true;
  FuelScenePartner& fueling = required(fuel_scene(), "fueling controller");
  // Both boxes go off first, so the wiper makes no more contacts through them and cannot be picked
  // up while it travels home.
  disable<BoxCollider2D>(game_object());
  GameObject& handle = parent_of(game_object());
  disable<BoxCollider2D>(handle);
  if (auto* drag = handle.get_component<DragScript>()) {
    // Must come before the destroy: it starts the tween home, which then runs on the transform
    // without the component.
    drag->goBackToDefPos();
    Objects::destroy(*drag);
  }
  start_routine(fueling.clearAllSoapColliders());
}

void collisionScript::window_soap_step(GameObject& other) { window_step(other, true); }
void collisionScript::window_wipe_step(GameObject& other) { window_step(other, false); }

// Serves both passes over the window; soap decides between fading the bubble in or out, the wiper
// sound and the ending to run.
void collisionScript::window_step(GameObject& other, bool soap) {
  FuelScenePartner& fueling = required(fuel_scene(), "fueling controller");
  ++Bubbles_Counter;
  const int pass_end = window_pass_end(fueling);
  // With all 24 bubbles each adds 0.042. With 10 present each adds 0.1, so the third contact sets
  // the bar to 0.3.
  const float step = pass_end == kWindowBubbles ? kWindowBubbleFill : 1.0f / static_cast<float>(pass_end);
  tween::fill(required(image_of(*fueling.progressBar), "bar image"), static_cast<float>(Bubbles_Counter) * step, 0.15);
  if (!soap) {
    DragScript* tool = dragScriptController.get_if_alive();
    if (tool && tool->Wiper_Sound && !tool->Wiper_Sound->is_playing()) tool->Wiper_Sound->play();
  }
  other.set_tag("Untagged");  // each bubble counts once per step
  disable<BoxCollider2D>(other);
  tween::fade(required(image_of(other), "window bubble image"), soap ? 1.0f : 0.0f, 1).on_complete([this, soap, pass_end] {
    // Tested when a fade ends, so the ending waits until a bubble has finished fading. Several
    // fades may end after the last contact; the first one runs the ending, which sets the counter
    // to 0, and the others then find 0 below pass_end and return.
    if (Bubbles_Counter < pass_end) return;
    if (soap) window_soap_complete();
    else window_wipe_complete();
  });
}

// Ends the soap pass: it locks the soap tool, moves it aside and, when it has arrived, hands over
// to the wiper. The tool's components are disabled and not destroyed.
void collisionScript::window_soap_complete() {
  Bubbles_Counter = 0;
  Debug::log(" Bubbles Done 01 ");
  FuelScenePartner& fueling = required(fuel_scene(), "fueling controller");
  GameObject& own = game_object();
  disable<BoxCollider2D>(own);
  disable<CircleCollider2D>(own);
  disable<DragScript>(own);
  if (Component* relay = component_with<DragEventsPartner>(own)) relay->set_enabled(false);
  if (Component* item = component_with<DraggableItemPartner>(own)) item->set_enabled(false);
  if (GameObject* second = own.child(1))
    if (auto* spray = second->get_component<ParticleSystem>()) spray->stop();
  fueling.Cancel_Invoke_Hand_Indication_Shower();
  fueling.Cancel_Invoke_Hand_Indication_Shower();
  fueling.Shower_Hand_Indication->set_active(false);
  fueling.Soap_Window_Sound->stop();
  fueling.Soap_Window_Sound->game_object().set_active(false);
  Ref<collisionScript> self = this;
  tween::local_move(own.transform(), {260, 73, 0}, 1).set_delay(0.25).on_complete([self] {
    if (!self) return;
    // Looked up again because 1.25 s have passed since the contact; the fueling scene may be gone
    // even if this object is not.
    FuelScenePartner* f = self->fuel_scene();
    self->transform().set_local_position({260, 73, 0});
    if (!f) return;
    fade_sprite(child_of(*f->Shower_Object, 0), 0.3f, 1);
    SpriteRenderer& wiper_sprite = required(sprite_of(child_of(*f->Wiper_Object, 0)), "wiper sprite");
    tween::fade(wiper_sprite, 1, 1);
    Ref<GameObject> wiper = f->Wiper_Object;
    tween::fade(wiper_sprite, 1, 1).on_complete([wiper] {
      // The wiper gets its box and DragScript only after fading in for 1 s, so it cannot be taken
      // earlier.
      if (!wiper) return;
      if (auto* box = wiper->get_component<BoxCollider2D>()) box->set_enabled(true);
      if (auto* drag = wiper->get_component<DragScript>()) drag->set_enabled(true);
    });
    // The soap pass left each touched bubble untagged and with its box off; the wipe pass can
    // match one only after both are restored.
    f->Activate_Bubbles_Again();
    f->host().start_routine(f->ProgressBar_FadeOut());
    f->host().start_routine(f->ProgressBar_FadeIn());
    f->Start__InvokeRepeating_Hand_Indication_Wiper();
    self->Bubbles_Counter = 0;
  });
}

// Ends the last pass over the window. Since no tool follows, boxes and DragScripts are destroyed
// here and not just disabled, on this object and on its parent if there is one.
void collisionScript::window_wipe_complete() {
  Bubbles_Counter = 0;
  FuelScenePartner& fueling = required(fuel_scene(), "fueling controller");
  GameObject& own = game_object();
  GameObject* holder = own.parent();
  if (auto* box = own.get_component<BoxCollider2D>()) {
    box->set_enabled(false);
    // The parent's box is fetched only when this object has one itself, and both are switched off
    // before either is destroyed.
    BoxCollider2D* holder_box = holder ? holder->get_component<BoxCollider2D>() : nullptr;
    if (holder_box) holder_box->set_enabled(false);
    Objects::destroy(*box);
    if (holder_box) Objects::destroy(*holder_box);
  }
  if (GameObject* wiper = fueling.Wiper_Object.get_if_alive())
    if (auto* drag = wiper->get_component<DragScript>()) Objects::destroy(*drag);
  if (auto* drag = own.get_component<DragScript>()) {
    drag->set_enabled(false);
    DragScript* holder_drag = holder ? holder->get_component<DragScript>() : nullptr;
    if (holder_drag) holder_drag->set_enabled(false);
    Objects::destroy(*drag);
    if (holder_drag) Objects::destroy(*holder_drag);
  }
  if (Component* item = component_with<DraggableItemPartner>(own)) {
    item->set_enabled(false);
    if (holder)
      if (Component* holder_item = component_with<DraggableItemPartner>(*holder)) holder_item->set_enabled(false);
  }
  fueling.Cancel_Invoke_Hand_Indication_Wiper();
  fueling.Cancel_Invoke_Hand_Indication_Wiper();
  if (GameObject* hand = fueling.Wiper_Hand_Indication.get_if_alive()) {
    hand->set_active(false);
    Objects::destroy(*hand);
  }
  if (DragScript* tool = dragScriptController.get_if_alive(); tool && tool->Wiper_Sound) {
    tool->Wiper_Sound->stop();
    tool->Wiper_Sound->game_object().set_active(false);
  }
  Debug::log(" Bubbles Done 02 ");
  Ref<collisionScript> self = this;
  Ref<GameObject> wiper = fueling.Wiper_Object;
  // The wiper object must be alive at this point, but it is tested again in the callback, as the
  // delay and the move together take 1.25 s.
  tween::local_move(wiper->transform(), {260, -355, 0}, 1).set_delay(0.25).on_complete([self, wiper] {
    if (!self || !wiper) return;
    FuelScenePartner* f = self->fuel_scene();
    wiper->transform().set_local_position({260, -355, 0});
    fade_sprite(child_of(*wiper, 0), 0.3f, 0.3);
    if (!f) return;
    f->host().start_routine(f->clearAllSoapColliders());
    // With its delay the slide is over 1.7 s after the wiper has reached its place.
    tween::local_move(f->gridItems->transform(), {-1800, 0, 0}, 0.5).set_delay(1.2);
  });
}

// --- Pairs of tools without a controller in the game --------------------------------------------------

void collisionScript::break_stone(GameObject& other) {
  GameObject& holder = parent_of(other);
  GameObject* ground = holder.parent();
  // Lets one piece fall: it moves from the holder to the holder's parent and gets a body of its
  // own. The new name no longer fits the rule for stoneSmaalPieces, so a fallen piece is not
  // broken again.
  const auto drop = [ground](GameObject& piece) {
    piece.set_parent(ground);
    piece.set_name("stoneCollided");
    auto& body = piece.add_component<RigidBody2D>();
    body.set_gravity_scale(5);
    const float f = RandomRange::range(10.0f, 15.0f);
    const float r = RandomRange::range(-0.2f, 0.2f);
    // r is the sideways share of the upward push, at most a fifth: f = 12 and r = -0.1 give (-1.2,
    // 12).
    body.add_force({r * f, f}, ForceMode2D::Impulse);
  };
  // Dropping takes the piece out of the holder, so the count is read again below. Of 5 pieces one
  // falls and 4 stay; of 4 one falls and the remaining 3 follow at once. A holder that starts with
  // 3 skips this line, and the touched piece falls with the others.
  if (holder.child_count() > 3) drop(other);
  if (holder.child_count() <= 3) {
    // Works on a copy, because each drop changes the holder's children during the loop.
    const std::vector<GameObject*> pieces = holder.children();
    for (GameObject* piece : pieces) drop(*piece);
    // Taken off the list before the holder is destroyed, since the comparison needs its address.
    // Once the list is empty, the knife loses its box and touches nothing more through it.
    std::erase_if(stonePieces, [&](const Ref<GameObject>& h) { return h.unchecked() == &holder; });
    Objects::destroy(holder);
    if (stonePieces.empty()) disable<BoxCollider2D>(game_object());
  }
}

void collisionScript::stop_digging_vehicle(GameObject&) {
  CarController& vehicle = required(Objects::find_object_of_type<CarController>(), "vehicle");
  vehicle.applyInstantBrake = true;
  vehicle.stopIncreaseSpeed();
}

// The number is the cap's place among the children of the terminal's parent: 1 for blue, 0 for
// red.
void collisionScript::connect_blue_wire(GameObject& other) { connect_wire(other, 1); }
void collisionScript::connect_red_wire(GameObject& other) { connect_wire(other, 0); }

// Fixes a wire to its terminal. The terminal's box goes off so that it takes no second wire, the
// cap is hidden, and the arm and wire move to fixed local positions, which hold only under their
// present parents.
void collisionScript::connect_wire(GameObject& other, int cap_child) {
  disable<BoxCollider2D>(other);
  child_of(parent_of(other), cap_child).set_active(false);
  Animator& arm = required(parent_of(game_object()).get_component_in_children<Animator>(), "wire animator");
  if (auto* box = game_object().get_component_in_parent<BoxCollider2D>()) box->set_enabled(false);
  tween::local_rotate(arm.transform(), {0, 0, -3.365f}, 0.5);
  DragScript& wire = required(game_object().get_component_in_parent<DragScript>(), "wire tool");
  tween::local_move(wire.transform(), {-254.2f, 236.5f, -1130.24f}, 0.5);
  GameObject& arm_object = arm.game_object();
  fade_image(child_of(child_of(arm_object, 0), 0), 1, 0.5);
  fade_image(child_of(child_of(arm_object, 1), 0), 1, 0.5);
  Objects::destroy(wire);  // the wire stays connected
}

void collisionScript::rub_rust(GameObject&) {
  if (auto* sparks = parent_of(game_object()).get_component_in_children<ParticleSystem>()) sparks->play();
}

void collisionScript::paint_rust(GameObject&) {
  // Stays set for as long as the contact lasts; stop_painting_rust clears it and reverses the
  // effects started here.
  isCollided_engineRepair = true;
  if (auto* paint = parent_of(game_object()).get_component_in_children<ParticleSystem>()) {
    paint->play();
    if (auto* sprite = paint->game_object().get_component_in_children<SpriteRenderer>()) tween::fade(*sprite, 1, 0.5);
  }
}

void collisionScript::reach_engine(GameObject&) {
  isCollided_engineRepair = true;
  GameObject& frame = parent_of(progressBar->game_object());
  if (!frame.active_self()) frame.set_active(true);
}

// Lets a pair stand in a table without doing anything on contact.
void collisionScript::no_effect(GameObject&) {}

void collisionScript::pick_corn(GameObject& other) {
  isBackedStart = true;
  pick_corn_plant(other, 180);
}

// The turn of -540 ends in the same orientation as 180, since the two differ by two full turns.
void collisionScript::pick_corn_other_side(GameObject& other) { pick_corn_plant(other, -540); }

void collisionScript::pick_corn_plant(GameObject& other, float turn) {
  destroy_component<TweenAnimation>(other);
  // Without its tag the plant no longer fits either picking rule, so it is picked once. It shrinks
  // to nothing but stays in the scene.
  other.set_tag("Untagged");
  GameObject& plant = parent_of(other);
  tween::rotate(plant.transform(), {0, 0, turn}, 0.5, RotateMode::Fast);
  tween::scale(plant.transform(), 0.0f, 0.5);
}

void collisionScript::enlarge_corn(GameObject& other) {
  isBackedStart = true;
  // The new tag is what the rule for grow_corn asks for, so enlarging has to come before the corn
  // can be sprayed.
  other.set_tag("convetToCorn");
  disable<Image>(other);
  child_of(other, 0).set_active(true);
}

void collisionScript::pick_bud(GameObject& other) {
  isBackedStart = true;
  GameObject& bush = parent_of(parent_of(other));
  const auto bursts = bush.get_components_in_children<ParticleSystem>();
  if (!bursts.empty()) bursts[0]->play();
  GameObject& plant = parent_of(other);
  // Once its bud is picked, the plant becomes a target for pick_corn: it gets that rule's tag and
  // a trigger circle of radius 10.
  plant.set_tag("cornPlant");
  if (auto* circle = plant.get_component<CircleCollider2D>()) {
    circle->set_is_trigger(true);
    circle->set_radius(10);
  }
  other.set_tag("Untagged");
  // The first particle system is optional, but the second one is required; with fewer than two the
  // step throws before the bud is moved.
  required(bursts.size() > 1 ? bursts[1] : nullptr, "second bud particle system").play();
  other.set_parent(Objects::find("pickingpoint"));
  tween::local_move(other.transform(), {0, 0, 0}, 1);
  tween::scale(other.transform(), 0.0f, 1);
}

void collisionScript::grow_corn(GameObject& other) {
  isBackedStart = true;
  // Removes the tag set by enlarge_corn, so the growth starts only once for each plant.
  other.set_tag("Untagged");
  disable<Image>(other);
  GameObject& inner = child_of(other, 0);
  inner.set_active(true);
  GameObject& cob = child_of(inner, 0);
  // The cob must have at least three children with an image each; they fade in together with the
  // cob itself over 3 s.
  for (int i = 0; i < 3; ++i) fade_image(child_of(cob, i), 1, 3);
  Ref<GameObject> plant = other, holder = cob;
  tween::fade(required(image_of(cob), "cob image"), 1, 3).on_complete([plant, holder] {
    if (!plant || !holder) return;
    if (auto* burst = parent_of(*plant).get_component_in_children<ParticleSystem>()) burst->play();
    tween::scale(child_of(*plant, 1).transform(), Vec3{1, 1, 1}, 2);
    for (int i = 0; i < 3; ++i) {
      Transform& t = child_of(*holder, i).transform();
      // Remembered before the growth so that the shrinking returns to the exact size: 1.0 goes to
      // 1.1 and back to 1.0.
      const Vec3 s = t.local_scale();
      TweenHandle grow = tween::scale(t, Vec3{s.x + 0.1f, s.y + 0.1f, s.z}, 0.5);
      Ref<GameObject> piece = &t.game_object();
      grow.on_complete([holder, piece, s, i] {
        if (!piece) return;
        TweenHandle shrink = tween::scale(piece->transform(), s, 0.5);
        // All three pieces swell and shrink, but only the last one goes on from here; otherwise
        // the three pulses would be restarted three times.
        if (i != 2) return;
        shrink.on_complete([holder] {
          if (!holder) return;
          const char* ids[] = {"scaleTheCorn1", "scaleTheCorn2", "scaleTheCorn3"};
          for (int k = 0; k < 3; ++k)
            if (auto* pulse = child_of(*holder, k).get_component<TweenAnimation>()) pulse->restart_by_id(ids[k]);
        });
      });
    }
  });
}

void collisionScript::sprinkle_water(GameObject& other) {
  disable<CircleCollider2D>(other);
  other.transform().set_local_scale({0, 0, 0});
  fade_image(other, 1, 0.01);
  // The random 3 to 6 s keep the spots from growing in step.
  tween::scale(other.transform(), 1.0f, RandomRange::range(3.0f, 6.0f));
}

void collisionScript::start_farming(GameObject&) {
  Debug::log("StartFarming");
  isBackedStart = true;
}

// --- Trigger exit -------------------------------------------------------------------------------------

void collisionScript::on_trigger_exit_2d(Collider2D& other_collider) {
  using R = rules::Rule<collisionScript>;
  using S = collisionScript;
  // Has rows only for contacts with a lasting effect. Steps that are done once, such as soaping a
  // spot, have nothing to undo on leaving.
  static const std::array table = {
      R{rules::tag("wiperMachine"), rules::tag("soapWiperBoundry"), &S::wiper_leaves_boundary},
      R{rules::tag("drySpinner"), rules::tag("drySpinnerCollider"), &S::dryer_leaves_truck},
      R{rules::tag("fireRemover"), rules::tag("engineBoundry"), &S::leave_engine},
      R{rules::tag("airBlower"), rules::tag("engineBoundry"), &S::leave_engine},
      R{rules::tag("bladeCollider"), rules::tag("rustedPart"), &S::stop_rubbing_rust},
      R{rules::tag("paintCollider"), rules::tag("rustedPart"), &S::stop_painting_rust},
  };
  rules::apply_matching<S>(table, *this, game_object(), other_collider.game_object());
}

void collisionScript::wiper_leaves_boundary(GameObject&) {
  isCollided = false;
  // Stops the foam at the boundary even in the middle of a stroke; update would cancel it only
  // when the stroke ends.
  cancel_invoke("instantiatePrefabs");
}

void collisionScript::dryer_leaves_truck(GameObject&) { isCollided_dry = false; }

// Clears only the mark; the progress frame that reach_engine showed stays visible.
void collisionScript::leave_engine(GameObject&) { isCollided_engineRepair = false; }

void collisionScript::stop_rubbing_rust(GameObject&) {
  if (auto* sparks = parent_of(game_object()).get_component_in_children<ParticleSystem>()) sparks->stop();
}

void collisionScript::stop_painting_rust(GameObject&) {
  isCollided_engineRepair = false;
  if (auto* paint = parent_of(game_object()).get_component_in_children<ParticleSystem>()) {
    paint->stop();
    if (auto* sprite = paint->game_object().get_component_in_children<SpriteRenderer>()) tween::fade(*sprite, 0, 0.5);
  }
  cancel_invoke("instantiatePrefabs");
}

// --- Operations bound in scene data and the uncalled ones ------------------------------------------

void collisionScript::startFillTheTank() {
  // Does nothing without a fueling scene, while the two hint methods below throw in that case.
  if (FuelScenePartner* fueling = fuel_scene()) fueling->startFillingTheTank();
}

void collisionScript::Cancel_Invoke_Hand_Indication_Shower() {
  Debug::log("Pointer down");
  required(fuel_scene(), "fueling controller").Cancel_Invoke_Hand_Indication_Shower();
}

void collisionScript::Start__InvokeRepeating_Hand_Indication_Shower() {
  Debug::log("Pointer Up");
  required(fuel_scene(), "fueling controller").Start__InvokeRepeating_Hand_Indication_Shower();
}

void collisionScript::enableShowerNozel() {
  isShowerNozelMove = true;
  flag = false;
}

void collisionScript::disableNozel() { isShowerNozelMove = false; }

void collisionScript::stopGenDirtSpriteMasks() { Debug::log("CancelingInvoke"); }

// A stamp is a new mask with the template's sprite, placed like dirtMaskPos under dirtMaskClones.
void collisionScript::generateDirtSpriteMask() {
  GameObject& stamp = Objects::create(dirtMask->game_object().name(), dirtMaskClones.get());
  const Transform& place = dirtMaskPos->transform();
  stamp.transform().set_position(place.position());
  stamp.transform().set_local_scale(place.local_scale());
  stamp.transform().set_local_euler_angles(place.local_euler_angles());
  auto& mask = stamp.add_component<SpriteMask>();
  mask.set_sprite(dirtMask->sprite());
  mask.set_enabled(true);
  obj = &stamp;
  ++count;
  washingScene& washing = *washingSceneController;
  washing.updateTargetAmount();
  const truckItems* entry = washing_entry();
  // The limit itself must be passed: with 10 the ending comes at the 11th stamp. Without an entry
  // the limit is 0, so the first stamp is enough.
  const int limit = entry ? entry->thresholdValue_water : 0;
  if (count <= limit) return;
  if (auto* own_mask = game_object().get_component_in_children<SpriteMask>()) own_mask->game_object().set_active(false);
  washing.removeTheRemainingDirt();
  stopGenDirtSpriteMasks();
  for (const auto& particles : levelCompleteParticles) {
    particles->set_loop(true);
    particles->play();
  }
  washing.stopTheWaterparticles();
  start_routine(washing.moveTheCar());
}

void collisionScript::instantiateCleanerPrefabs() {
  // Without a living cleanerClones the piece is created with no parent. It is then placed at the
  // world position of the wiper's first child, which must exist.
  GameObject& cleaner = required(Objects::instantiate(dirtCleanPrefab, cleanerClones.get_if_alive()), "cleaner template");
  cleaner.transform().set_local_scale({0.3f, 0.1f, 0});
  cleaner.transform().set_position(child_of(*wiper, 0).transform().position());
}

void collisionScript::disableDirtObjects() {
  for (const auto& dirt : dirtObjs) dirt->set_active(false);
}
