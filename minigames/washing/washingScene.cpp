/*
 * Runs a truck wash as a chain of stages: the truck stops, is soaped, showered, dried and driven
 * off. awake picks the truck entry that the later stages work on, so it has to come first. Soap
 * and shower hits add steps to one progress bar, and the step size is worked out again between the
 * two. disableWaterDrops is given the dried share directly; when that reaches 1 it starts
 * moveTheCar, which stores progress and moves on to the next scene.
 */
#include "minigames/washing/washingScene.h"

#include <algorithm>
#include <array>

#include "minigames/minigame_steps.h"
#include "minigames/ropes/boneRopeEffect.h"
#include "minigames/scene_lookup.h"
#include "minigames/tools/DragScript.h"
#include "minigames/tools/collisionScript.h"
#include "minigames/vehicle/CarController.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/device.h"
#include "platform/media/audio_system.h"
#include "platform/media/sprite_renderer.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/widgets/canvas_group.h"
#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;
namespace keys = progression;
using scene_lookup::child_of;
using scene_lookup::parent_of;
using minigame_steps::fade;
using minigame_steps::set_alpha_if_drawn;

namespace {

// The vehicle entry for each stored truck value (construction 0..8, destruction 0..5).
constexpr std::array kConstructionEntry = {0, 4, 10, 11, 8, 1, 1, 1, 9};
// Stored values may share an entry: 4 and 5 both lead to entry 7. That 7 is also the largest
// index, so the destruction list needs 8 places.
constexpr std::array kDestructionEntry = {1, 5, 4, 3, 7, 7};

// A sum of float steps can end a hair under 1, so a test against exactly 1 could miss a finished
// wash.
constexpr float kWashedAbove = 0.99f;
constexpr Vec3 kHandStart{26.4f, -78.4f, 0};
constexpr Vec3 kHandEnd{-850, 150, 0};
// Has the same y as kSpinnerOut, so the slide out at the end is purely horizontal.
constexpr Vec3 kSpinnerIn{790, -22.8f, 0};
constexpr Vec3 kSpinnerOut{1517, -22.8f, 0};
constexpr double kTransitionSeconds = 0.5;

// A step of 1 / (the spots that count); with none left to count, the first hit completes the stage.
float step_for(int spots) { return spots > 0 ? 1.0f / static_cast<float>(spots) : 1.0f; }

}  // namespace

washingScene::washingScene() : MiniGameRouting(kWashingGame) {
  for (auto& [name, call] : shared_bindings(*this)) expose(name, std::move(call));
  // showHandTutorial, showSpinnerTuto and stopSopaCompleteParticles are also scheduled by name
  // further down, so renaming one means changing the strings given to invoke, invoke_repeating and
  // cancel_invoke.
  EXPOSE_METHODS(&washingScene::homeBtnFun, &washingScene::restartTheScene, &washingScene::backBtnFun,
                 &washingScene::pauseBackBtn, &washingScene::rateUsBtnClicked, &washingScene::rateUsBackBtn,
                 &washingScene::enableTheProgressBar, &washingScene::dissableHand,
                 &washingScene::startTheWaterparticles, &washingScene::showHandTutorial, &washingScene::showSpinnerTuto,
                 &washingScene::stopSopaCompleteParticles);

  // The entry lists hold a place for every truck value the menu and the routing store.
  require_list("myTrucks", myTrucks, 12);
  require_list("myTrucks_DeCon", myTrucks_DeCon, 8);
  // Skip_Button, Skip_Button_02, pauseBtn_ and backBtn_ are not required here; they may be empty
  // and are tested where they are used.
  REQUIRE_FIELDS(Construction_Images, Destruction_Images, progressBar, soapMachine, showerMachine, shower_Nozel,
                 drySpinner, soapHand, waterHand, spinnerHand, spinnerHandPos, spinnerTarget, pausePanel, pauseDialog,
                 rateUsPanel, rateUsDialog, transitionLayer, Exit_Panel, nextBtn, NoVideo_Skip, showerSound, grabSoap,
                 grabTheWater, levelCompleteSound, levelCompleteSound_1, brakeSound, carEngineSound, engineStartSound,
                 Lets_Wash_Vehicles, soapGunSound, soapDoneSound, Completion_Particles_Sound, PopUp_Show_Sound,
                 Completion_Particles_Center, gameplayCanvas, levelCompleteParticles, washingTools);
}

Image& washingScene::bar_image() const {
  return scene_lookup::required(progressBar->get_component<Image>(), "image on the stage bar");
}

// Null when no category is set or the index lies outside the list; construction wins if both flags
// are set. The pointer leads into the vector itself, so it must not be kept across a change of the
// list's size.
truckItems* washingScene::current_truck() {
  std::vector<truckItems>* list = isConstructionWash ? &myTrucks : isDeConstructionWash ? &myTrucks_DeCon : nullptr;
  if (!list || currentTruckIndex < 0 || currentTruckIndex >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(currentTruckIndex)];
}

CarController* washingScene::vehicle() const {
  GameObject* body = carMainBody.get_if_alive();
  return body ? body->get_component<CarController>() : nullptr;
}

// --- Arrival of the scene --------------------------------------------------------------------------

void washingScene::awake() {
  Time::set_time_scale(1);
  AudioListener::set_volume(keys::read_int("Sound_OnOff") != 0 ? 0.0f : 1.0f);
  if (keys::read_int(keys::minigame_finished_flag(Scenes::active_name())) != 0) nextBtn->set_active(true);
  isConstructionWash = AdsIdsDef::Is_Construction;
  isDeConstructionWash = AdsIdsDef::Is_Destruction;
  const int without_category = DebugMode ? levelToPlay : 0;  // the repair game's clicked level is always 0
  currentTruckIndex = minigame_steps::chosen_truck_entry(kConstructionEntry, kDestructionEntry, without_category,
                                                         minigame_steps::Uncovered::FirstEntry);
  truckItems* entry = current_truck();
  if (!entry) return;  // no category chosen: no truck is shown
  entry->truckModel->set_active(true);
  // vehicle() looks for the controller on this body, so the later stop and drive-off act on the
  // truck shown here.
  carMainBody = entry->truckMainBody;
  Debug::log("Washing truck " + std::to_string(currentTruckIndex));
  set_moving_parts(true);
}

void washingScene::start() { start_routine(start_routine_steps()); }

Routine washingScene::start_routine_steps() {
  if (!instance) instance = this;
  Time::set_target_frame_rate(60);
  // The skip key names the level this wash follows, as the other mini-games' keys do.
  skip_name = keys::minigame_skip_flag(kWashingGame.activity, keys::read_string(keys::Next_Scene));
  report("Start");
  brakeSound->set_volume(0.6f);
  Screen::set_sleep_timeout(Device::kNeverSleep);
  start_routine(ending_bubbles());
  // Written as i + 1 < size because size - 1 would wrap around on an empty list. Each bone gets
  // the next one as its target; the last keeps the target it had.
  for (std::size_t i = 0; i + 1 < bones.size(); ++i)
    if (auto* bone = bones[i]->get_component<boneRopeEffect>()) bone->target = bones[i + 1];
  if (truckItems* entry = current_truck()) {
    // thresholdValue spots are left out of the count: with 40 soap parts and a threshold of 10
    // each hit adds 1/30, so 30 hits fill the bar. The size is cast to int before the subtraction,
    // so a threshold above it gives a negative count, which step_for turns into a step of 1.
    progressAmount = step_for(static_cast<int>(entry->soapParts.size()) - entry->thresholdValue);
    if (collisionScript* dispatcher = Objects::find_object_of_type<collisionScript>())
      dispatcher->dirtMaskClones = entry->spriteMaskClones;
    start_routine(switch_on_bubbles());
  }
  co_return;
}

// Staggers the bubbles 0.2 s apart, so ten of them take about two seconds to come on.
Routine washingScene::switch_on_bubbles() {
  for (const auto& bubble : bubbles) {
    bubble->set_enabled(true);
    co_await wait_seconds(0.2);
  }
}

// Grows and later shrinks the bubbles, starting one per frame so they ripple instead of moving as
// a block. The 2 s pause is longer than the 0.5 s growth, so every bubble is at full size before
// the first one shrinks.
Routine washingScene::ending_bubbles() {
  co_await wait_seconds(5);
  for (const auto& bubble : endingBubbles) {
    tween::scale(bubble->transform(), 2.0f, 0.5);
    co_await next_frame();
  }
  co_await wait_seconds(2);
  for (const auto& bubble : endingBubbles) {
    tween::scale(bubble->transform(), 0.0f, 0.5);
    co_await next_frame();
  }
}

void washingScene::set_moving_parts(bool running) {
  truckItems* entry = current_truck();
  if (!entry) return;
  minigame_steps::set_moving_parts(entry->moveAbleItems, running);
}

void washingScene::update() {
  minigame_steps::open_exit_panel_on_back_key(PopUp_Show_Sound, Exit_Panel);
  // end_soap_stage clears the flag, so the stage ends once each time it is raised and not on every
  // frame.
  if (isThresholdValueAchieve) end_soap_stage();
}

void washingScene::stopTheTruckForWashing() {
  for (const auto& tool : washingTools) tool->set_active(true);
  set_moving_parts(false);
  if (CarController* car = vehicle()) car->applyInstantBrake = true;
  if (auto* engine_sound = carMainBody->get_component<AudioSource>()) tween::fade_volume(*engine_sound, 0, 0.5);
  // The hint reads hand_ and hand_sound_ each time it runs, so swapping these two fields is enough
  // to make the same method serve the soap and the water.
  hand_ = soapHand;
  hand_sound_ = grabSoap;
  invoke_repeating("showHandTutorial", 4, 8);
  brakeSound->play();
  Ref<AudioSource> voice = Lets_Wash_Vehicles;
  // The reference is passed as a parameter, not captured: a coroutine copies its parameters into
  // its frame, while captures live in the lambda object, which is gone before the 1.5 s are over.
  start_routine([](Ref<AudioSource> v) -> Routine {
    co_await wait_seconds(1.5);
    if (v) v->play();
  }(voice));
}

// --- Soap -------------------------------------------------------------------------------------------

void washingScene::updateTargetAmount() {
  targetAmount += progressAmount;
  bar_image().set_fill_amount(targetAmount);
}

// Entry 0 of waterDropsObject is the group of drops: enableWaterItems restarts its children's
// tweens, and disableWaterDrops fades it through its parent.
void washingScene::showRestOfTheSoap() {
  truckItems& entry = *current_truck();
  entry.waterDropsObject.at(0)->set_active(true);
  for (const auto& spot : entry.soapBubbles) tween::scale(spot->transform(), 0.6f, 0.5);
}

void washingScene::removeDirtFromTheTruck() {
  for (const auto& dirt : current_truck()->dirtParts) fade(*dirt, 0, 3);
}

// Cancels only the coming repeats; a hand already on its way finishes its move and fades out by
// itself.
void washingScene::stopTuto() { cancel_invoke("showHandTutorial"); }

void washingScene::showShowerMachine() {
  tween::restart(*showerMachine, "showShowerMachine");
  hand_ = waterHand;
  hand_sound_ = grabTheWater;
  // Keeps the water hand unseen until the first hint, 4 s from now, fades it in.
  set_alpha_if_drawn(*hand_, 0);
  invoke_repeating("showHandTutorial", 4, 8);
  invoke("stopSopaCompleteParticles", 3);
}

// The same sounds and particles are started again by moveTheCar for the finale.
void washingScene::stopSopaCompleteParticles() {
  levelCompleteSound->stop();
  levelCompleteSound_1->stop();
  for (const auto& particles : levelCompleteParticles) particles->stop();
}

void washingScene::end_soap_stage() {
  targetAmount = 0;
  soapDoneSound->play();
  soapGunSound->stop();
  // The collider is destroyed, not just disabled, so the soap tool has no circle left to touch
  // with for the rest of the scene.
  if (auto* circle = soapMachine->get_component<CircleCollider2D>()) Objects::destroy(*circle);
  isThresholdValueAchieve = false;
  isProgressbarEnable = false;
  GameObject& bar = *progressBar;
  fade(bar, 0, 0.5);
  Ref<washingScene> self = this;
  fade(parent_of(bar), 0, 0.5).on_complete([self] {
    if (!self) return;
    truckItems& entry = *self->current_truck();
    // The shower has its own count: 40 soap parts and 8 bubbles give a step of 1/32. The step and
    // the empty fill are set once the fade has ended, so the bar is not seen jumping back to zero.
    self->progressAmount =
        step_for(static_cast<int>(entry.soapParts.size()) - static_cast<int>(entry.soapBubbles.size()));
    self->bar_image().set_fill_amount(0);
    // Only the bar itself returns here. Its frame is brought back by enableTheProgressBar, which
    // may act again because isProgressbarEnable was cleared above.
    fade(*self->progressBar, 1, 0.1);
  });
  if (GameObject* gun = Objects::find_with_tag("soapMachine")) {
    Ref<GameObject> gun_ref = gun;
    tween::scale(gun->transform(), 0.0f, 0.3).on_complete([gun_ref] {
      if (gun_ref) gun_ref->set_active(false);
    });
  }
  // Gives the foam its colliders for the shower stage. It runs at once, without waiting for the
  // bar's fade.
  for (const auto& foam : current_truck()->soapParts)
    if (auto* circle = foam->get_component<CircleCollider2D>()) circle->set_enabled(true);
}

// --- Shower -----------------------------------------------------------------------------------------

void washingScene::updateTargetAmount_water() {
  // Keeps a total apart from the soap's, so the shower starts from its own count although both
  // stages share progressAmount and the bar.
  targetAmountWater += progressAmount;
  bar_image().set_fill_amount(targetAmountWater);
}

// More than a query: when the bar is full it also ends the hint and shuts the shower down, and it
// does so again on each call while the bar stays full. It reads the fill, not the total, so
// emptying the bar makes it answer false again.
bool washingScene::isWashingComplete() {
  if (bar_image().fill_amount() <= kWashedAbove) return false;
  cancel_invoke("showHandTutorial");
  GameObject& nozzle_end = child_of(*shower_Nozel, 0);
  nozzle_end.set_active(false);
  // Hides whichever kind of picture the machine has while the object stays active; showDrySpinner
  // later switches the whole object off.
  if (auto* sprite = showerMachine->get_component<SpriteRenderer>()) sprite->set_enabled(false);
  if (auto* image = showerMachine->get_component<Image>()) image->set_enabled(false);
  if (GameObject* spray = nozzle_end.child(2))
    if (auto* particles = spray->get_component<ParticleSystem>()) particles->stop();
  return true;
}

void washingScene::removeTheRemainingDirt() {
  for (const auto& foam : current_truck()->soapParts) {
    fade(*foam, 0, 1);
    if (GameObject* first = foam->child(0)) fade(*first, 0, 1);
  }
}

// Works on the same list that switch_on_bubbles fills in step by step, but switches all of it at
// once.
void washingScene::stopTheWaterparticles() {
  for (const auto& bubble : bubbles) bubble->set_enabled(false);
}

void washingScene::startTheWaterparticles() {
  for (const auto& bubble : bubbles) bubble->set_enabled(true);
}

void washingScene::enableWaterItems() {
  truckItems& entry = *current_truck();
  // The objects are switched on before the tweens of entry 0's children restart, so those tweens
  // run on active objects.
  for (const auto& item : entry.waterDropsObject) item->set_active(true);
  for (GameObject* drop : entry.waterDropsObject.at(0)->children()) tween::restart(*drop, "waterDrops");
}

void washingScene::showDrySpinner() {
  fade_bar_and_frame(0, 0.5);
  Completion_Particles_Center->play();
  Completion_Particles_Sound->play();
  showerMachine->set_active(false);
  showerSound->stop();
  Ref<washingScene> self = this;
  tween::local_move(drySpinner->transform(), kSpinnerIn, 1).on_complete([self] {
    if (!self) return;
    truckItems& entry = *self->current_truck();
    entry.soapPartsParent->set_active(false);
    entry.dirtPartsParent->set_active(false);
    // Dragging is allowed only after the dryer has arrived; earlier, the player's drag and the
    // slide would both be setting its position. The bar was faded out in half the time of the
    // slide, so it is emptied unseen.
    if (auto* drag = self->drySpinner->get_component<DragScript>()) drag->set_enabled(true);
    self->bar_image().set_fill_amount(0);
    self->fade_bar_and_frame(1, 1);
    self->invoke_repeating("showSpinnerTuto", 3, 10);
  });
}

// --- Drying -----------------------------------------------------------------------------------------

void washingScene::disableWaterDrops(float speed) {
  if (drying_done_) return;  // the wash ends once, whatever keeps feeding the bar
  truckItems& entry = *current_truck();
  // speed is the dried share: 0.3 leaves the drops at alpha 0.7, anything above 0.5 also stops the
  // drips, and 1 ends the stage.
  const float alpha = 1 - speed;
  GameObject& drops = *entry.waterDropsObject.at(0);
  if (auto* group = drops.parent() ? drops.parent()->get_component<CanvasGroup>() : nullptr) group->set_alpha(alpha);
  if (alpha < 0.5f) {
    // Entry 0 is the faded group, so only 1 and 2 are looked at as drips; a shorter list is
    // allowed.
    for (std::size_t i : {std::size_t{1}, std::size_t{2}})
      if (i < entry.waterDropsObject.size())
        if (auto* drip = entry.waterDropsObject[i]->get_component<ParticleSystem>()) drip->stop();
  }
  if (alpha > 0) return;
  drying_done_ = true;
  GameObject& spinner = *drySpinner;
  if (isConstructionWash) {
    if (Component* relay = component_with<DragEventsPartner>(spinner)) Objects::destroy(*relay);
    close_spinner_hint();
  }
  fade_bar_and_frame(0, 0.5);
  if (auto* box = spinner.get_component<BoxCollider2D>()) box->set_enabled(false);
  if (auto* drag = spinner.get_component<DragScript>()) {
    // The sound is reached through the drag component, so it is stopped before that component is
    // destroyed.
    if (drag->OnMouseDownSound) drag->OnMouseDownSound->stop();
    Objects::destroy(*drag);
  }
  close_spinner_hint();
  start_routine(moveTheCar());
  Ref<washingScene> self = this;
  tween::local_move(spinner.transform(), kSpinnerOut, 2).on_complete([self] {
    if (!self) return;
    if (self->isConstructionWash) self->close_spinner_hint();
    if (GameObject* skip = self->Skip_Button.get_if_alive()) skip->set_active(false);
    if (GameObject* skip = self->Skip_Button_02.get_if_alive()) skip->set_active(false);
  });
}

// --- Drive-off --------------------------------------------------------------------------------------

Routine washingScene::moveTheCar() {
  close_spinner_hint();
  if (pauseBtn_) pauseBtn_->set_active(false);
  if (backBtn_) backBtn_->set_active(false);
  const int truck = keys::read_int("currentAssembleTruckIndex");
  // Cycles through 0 to 6: 3 becomes 4 and 6 goes back to 0. It is stored before the first wait,
  // so leaving during the finale does not lose the step.
  keys::write_int("currentAssembleTruckIndex", truck == 6 ? 0 : truck + 1);
  co_await wait_seconds(0.5);

  close_spinner_hint();
  fade_bar_and_frame(0, 0.5);
  for (const auto& particles : levelCompleteParticles) {
    particles->set_loop(true);
    particles->play();
  }
  levelCompleteSound->play();
  levelCompleteSound_1->play();
  co_await wait_seconds(2);

  for (const auto& particles : levelCompleteParticles) particles->stop();
  co_await wait_seconds(1);

  close_spinner_hint();
  tween::fade_volume(*levelCompleteSound, 0, 0.5);
  Ref<washingScene> self = this;
  // The engine start hangs on the end of this fade, half a second into the 3 s wait below, which
  // leaves the start sound about 2.5 s before it is stopped.
  tween::fade_volume(*levelCompleteSound_1, 0, 0.5).on_complete([self] {
    if (!self) return;
    truckItems* entry = self->current_truck();
    if (entry && entry->smokeParticles) entry->smokeParticles->play();
    self->engineStartSound->play();
    if (entry && entry->startTruckAnim) entry->startTruckAnim->restart_by_id("engineStartAnim");
  });
  co_await wait_seconds(3);

  engineStartSound->stop();
  carEngineSound->play();
  if (truckItems* entry = current_truck(); entry && entry->headLight) {
    if (auto* light_sound = entry->headLight->get_component<AudioSource>()) light_sound->play();
    tween::fade(*entry->headLight, 1, 0.1);
  }
  co_await wait_seconds(1.5);

  // Reverses stopTheTruckForWashing: brake off, automatic drive on, moving parts running. The
  // truck then has 2 s to roll before the scene changes.
  if (CarController* car = vehicle()) {
    car->applyInstantBrake = false;
    car->isAutoMove = true;
  }
  set_moving_parts(true);
  co_await wait_seconds(2);
  showNextScene();
}

void washingScene::showNextScene() {
  const std::string finished = keys::minigame_finished_flag(Scenes::active_name());
  // awake reads this flag on the next visit to show nextBtn from the beginning.
  if (keys::read_int(finished) == 0) keys::write_int(finished, 1);
  const int oil = keys::read_int("oilTankerCurrentLevel");
  // Counts up and rests at 2: 0 becomes 1, 1 becomes 2, and 2 stays.
  if (oil != 2) keys::write_int("oilTankerCurrentLevel", oil + 1);
  Next_Button_Func();
}

// --- Hints ------------------------------------------------------------------------------------------

void washingScene::showHandTutorial() {
  GameObject* hand = hand_.get_if_alive();
  if (!hand) return;
  if (AudioSource* sound = hand_sound_.get_if_alive()) sound->play();
  Ref<GameObject> hand_ref = hand;
  fade(*hand, 1, 0.1);
  tween::local_move(hand->transform(), kHandEnd, 2).on_complete([hand_ref] {
    if (!hand_ref) return;
    fade(*hand_ref, 0, 0.5).on_complete([hand_ref] {
      if (hand_ref) hand_ref->transform().set_local_position(kHandStart);
    });
  });
}

// Hides the hand but leaves the repeating hint scheduled; stopTuto is what cancels it.
void washingScene::dissableHand() {
  if (GameObject* hand = hand_.get_if_alive()) fade(*hand, 0, 0.3);
}

void washingScene::showSpinnerTuto() {
  GameObject& hand = *spinnerHand;
  hand.transform().set_position(spinnerHandPos->transform().position());
  Ref<GameObject> hand_ref = hand;
  fade(hand, 1, 0.3);
  if (auto* sound = hand.get_component<AudioSource>()) sound->play();
  // The target's local position is used as the hand's own, so the hand ends on the target only if
  // both parents share the same frame. The start above is set in world space and has no such
  // condition.
  tween::local_move(hand.transform(), spinnerTarget->transform().local_position(), 2).on_complete([hand_ref] {
    if (hand_ref) fade(*hand_ref, 0, 0.3);
  });
}

// May be called repeatedly: fading a hidden hand shows nothing, and the cancel affects later
// hints, not a slide already running.
void washingScene::close_spinner_hint() {
  if (GameObject* hand = spinnerHand.get_if_alive()) fade(*hand, 0, 0.3);
  cancel_invoke("showSpinnerTuto");
}

// The flag keeps repeated calls from restarting the fade. Only the frame is faded in, so the bar
// itself must already be visible.
void washingScene::enableTheProgressBar() {
  if (isProgressbarEnable) return;
  isProgressbarEnable = true;
  fade(parent_of(*progressBar), 1, 0.5);
}

void washingScene::fade_bar_and_frame(float alpha, double seconds) {
  fade(*progressBar, alpha, seconds);
  fade(parent_of(*progressBar), alpha, seconds);
  // Fading out lets enableTheProgressBar act again; fading in leaves the flag as it is.
  if (alpha == 0) isProgressbarEnable = false;
}

// --- Buttons and panels -----------------------------------------------------------------------------

void washingScene::pauseBackBtn() {
  minigame_steps::close_pause_panel(*this, *pausePanel, *pauseDialog, [this] {
    gameplayCanvas->set_sort_order(2);
    // hand_ can still be empty if the game is paused before the truck has stopped for its wash.
    if (GameObject* hand = hand_.get_if_alive()) hand->set_active(true);
  });
}

// Closes the panel at once and stays in the scene, unlike rateUsBackBtn, which fades it and then
// moves on.
void washingScene::rateUsBtnClicked() {
  Application::open_url(AdsIdsDef::rates_us);
  keys::write_int("IsUserRateUs", 1);
  rateUsPanel->set_active(false);
}

void washingScene::rateUsBackBtn() {
  fade(*rateUsPanel, 0, 0.5);
  const auto dialog_tweens = rateUsDialog->get_components<TweenAnimation>();
  // The way back is the dialog's second tween; with fewer than two the dialog stays put and the
  // panel still fades.
  if (dialog_tweens.size() > 1) dialog_tweens[1]->restart_by_id("moveBack");
  start_routine([](Ref<washingScene> s) -> Routine {
    // Matches the panel's 0.5 s fade, so it is switched off only once invisible; the scene may be
    // gone by then, hence the test.
    co_await wait_seconds(0.5);
    if (!s) co_return;
    s->rateUsPanel->set_active(false);
    s->Next_Button_Func();
  }(Ref<washingScene>(this)));
}

void washingScene::backBtnFun() { leave_after_transition(true); }
void washingScene::homeBtnFun() { leave_after_transition(false); }
void washingScene::restartTheScene() {
  // leave reads this flag after its wait to choose between this scene and the menu.
  restarting_ = true;
  leave_after_transition(false);
}

void washingScene::leave_after_transition(bool through_routing) {
  transitionLayer->set_active(true);
  tween::restart(*transitionLayer, "showTransitionLayer");
  // Lasts as long as kTransitionSeconds, so the engine is silent when leave moves on.
  tween::fade_volume(*carEngineSound, 0, 0.5);
  start_routine(leave(through_routing));
}

// The back button goes forward, through the routing; home and restart go to the game's loading scene,
// the hub, toward the menu or this scene again.
Routine washingScene::leave(bool through_routing) {
  co_await wait_seconds(kTransitionSeconds);
  if (through_routing) Next_Button_Func();
  else hand_over_to(restarting_ ? Scenes::active_name() : std::string("MainMenu"));
}
