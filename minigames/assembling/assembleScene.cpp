/*
 * Runs the truck-assembling mini-game from arrival to hand-over. The entry picked in awake selects
 * the element that current_truck and waiting_parts give the other methods. The routine begun in
 * start works out the bar's step and, a second later, records the heights of the grid places. The
 * placement hooks then take fitted parts off the waiting list and move the bar on. When
 * rearrangeGridItems empties that list the ramp goes down, and the end of its tween starts
 * LetsGoTheTruck, which leads through loadTheLoadingScene to Next_Button_Func.
 */
#include "minigames/assembling/assembleScene.h"

#include <array>

#include "minigames/dragdrop/ObjectEvents.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "minigames/minigame_steps.h"
#include "minigames/scene_lookup.h"
#include "minigames/vehicle/CarController.h"
#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/device.h"
#include "platform/media/audio_system.h"
#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;
namespace keys = progression;
using scene_lookup::parent_of;

namespace {

// The truck entry for each stored truck value; any other value is itself the entry.
constexpr std::array kConstructionEntry = {0, 4, 7, 9, 6, 3, 1, 3, 8};
// Entries 4 and 7 each stand here twice, so two stored values can share one truck.
constexpr std::array kDestructionEntry = {1, 8, 4, 4, 7, 7};

// In the local space of the ramp's parent, like the heights recorded for the grid.
constexpr Vec3 kRampDown{174.8f, -584.75f, 0};
constexpr float kGridColumnX = 116;
// loadTheLoadingScene and leave_for wait this long before and again after the layer appears, one
// second in all; backBtnFun waits it once.
constexpr double kTransitionSeconds = 0.5;

Image& picture_of(GameObject& object) {
  return scene_lookup::required(object.get_component<Image>(), "picture on \"" + object.name() + "\"");
}

}  // namespace

assembleScene::assembleScene() : MiniGameRouting(kAssemblingGame) {
  for (auto& [name, call] : shared_bindings(*this)) expose(name, std::move(call));
  // showTutoFast is also started and cancelled by its name as text, so a rename has to change
  // those strings too.
  EXPOSE_METHODS(&assembleScene::homeBtnFun, &assembleScene::restartTheScene, &assembleScene::backBtnFun,
                 &assembleScene::pauseBackBtn, &assembleScene::enableTapSound, &assembleScene::enableGridEventsSystem,
                 &assembleScene::disableGridEventsSystem, &assembleScene::removeAssembleItem,
                 &assembleScene::fadeTheTutoHand, &assembleScene::showTutorial, &assembleScene::showTutoFast);

  // One truck entry indexes both lists, so they must run in the same order. The highest entry in
  // the tables above is 9, which needs ten elements.
  require_list("assemblingOBJs", assemblingOBJs, 10);
  require_list("truckItems", truckItems, 10);
  REQUIRE_FIELDS(pausePanel, pauseDialog, progressBar, grid, hydrolicRamp, transitionLayer, Exit_Panel, nextBtn,
                 NoVideo_Skip, dragThePartVoice, levelCompleteVoice, tapSound, assembleSound, assembleSound_1,
                 sceneComSound, sceneComSound_1, truckStartSound, carEngineSound, hydrolicSound,
                 Lets_Assemble_Vehicle_Sound, PopUp_Show_Sound, canvasGroup, particlesList, completetionParticles);
}

// An index outside the lists, or an entry the scene left without a truck, falls back to entry 0.
int assembleScene::chosen_truck() const {
  const int without_category = DebugMode ? levelToPlay : 0;
  const int index = minigame_steps::chosen_truck_entry(kConstructionEntry, kDestructionEntry, without_category,
                                                       minigame_steps::Uncovered::OwnEntry);
  // The order matters: a negative index is ruled out before the cast to an unsigned type, and both
  // bounds are tested before the truck's element is read.
  const bool listed = index >= 0 && index < static_cast<int>(truckItems.size()) &&
                      index < static_cast<int>(assemblingOBJs.size()) &&
                      truckItems[static_cast<std::size_t>(index)].truckModel.alive();
  if (listed) return index;
  Debug::log_error("The truck entry " + std::to_string(index) + " is not in the assembling lists; the first is used");
  return 0;
}

// An index outside the list throws here instead of reading past the end.
truck_RB& assembleScene::current_truck() { return truckItems.at(static_cast<std::size_t>(currentTruckIndex)); }

// Gives the scene's own list, not a copy, so erasing from it is what marks a part as fitted.
std::vector<Ref<GameObject>>& assembleScene::waiting_parts() {
  return assemblingOBJs.at(static_cast<std::size_t>(currentTruckIndex)).assemblingOBJs;
}

// ---- Arrival ----

void assembleScene::awake() {
  Time::set_time_scale(1);
  // A non-zero "Sound_OnOff" mutes the game; 0 gives full volume.
  AudioListener::set_volume(keys::read_int("Sound_OnOff") != 0 ? 0.0f : 1.0f);
  // LetsGoTheTruck writes this flag, so once the scene has been finished the next button is there
  // from arrival.
  if (keys::read_int(keys::minigame_finished_flag(Scenes::active_name())) != 0) nextBtn->set_active(true);
  // Must come before any use of current_truck or waiting_parts, which would otherwise work on
  // entry 0.
  currentTruckIndex = chosen_truck();
  truck_RB& truck = current_truck();
  for (const Ref<GameObject>& part : {truck.gridItems, truck.dragController, truck.truckModel})
    if (GameObject* object = part.get_if_alive()) object->set_active(true);
  if (keys::read_int("isTutorialFirstTime") == 0) keys::write_int("isTutorialFirstTime", 1);
  // The first hint comes after 5 s, then one every 15 s, until cancelTheTutoInvoke.
  invoke_repeating("showTutoFast", 5, 15);
}

void assembleScene::start() { start_routine(start_steps()); }

Routine assembleScene::start_steps() {
  if (!instance) instance = this;
  Time::set_target_frame_rate(60);
  Screen::set_sleep_timeout(Device::kNeverSleep);
  skip_name = keys::minigame_skip_flag(kAssemblingGame.activity, keys::read_string(keys::Next_Scene));
  report("Start");
  const std::size_t parts = waiting_parts().size();
  // Four parts give a step of 0.25. The count is taken once, so the step stays the same as the
  // list shrinks; an empty list gets 1 and avoids a division by zero.
  progressAmount = parts > 0 ? 1.0f / static_cast<float>(parts) : 1.0f;
  co_await wait_seconds(1);

  Lets_Assemble_Vehicle_Sound->play();
  assemblingOBJs_yAxis.clear();
  // Element i is the height of grid place i. The heights stay as recorded when parts leave, which
  // gives rearrangeGridItems fixed places to move the others to.
  for (const Ref<GameObject>& part : waiting_parts()) assemblingOBJs_yAxis.push_back(part->transform().local_position().y);
  // With no part to fit, rearrangeGridItems would never get to start the ending.
  if (waiting_parts().empty()) GetDownTheHydrolicRamp();  // nothing to fit: the truck is ready
}

void assembleScene::update() {
  minigame_steps::open_exit_panel_on_back_key(PopUp_Show_Sound, Exit_Panel);
}

// ---- Hints ----

void assembleScene::showTutoFast() {
  dragThePartVoice->play();
  // Only the grid's first child shows the hint; without one, the voice line alone has played.
  GameObject* first = current_truck().gridItems ? current_truck().gridItems->child(0) : nullptr;
  if (!first) return;
  if (auto* item = first->get_component<ObjectSettings>()) item->showTutorialContent();
}

// Slower than the hints begun in awake: the first after 10 s instead of 5, then every 20 s instead
// of 15.
void assembleScene::startTheTutoInvoke() { invoke_repeating("showTutoFast", 10, 20); }

void assembleScene::cancelTheTutoInvoke() { cancel_invoke("showTutoFast"); }

void assembleScene::fadeTheTutoHand() {
  if (auto* item = Objects::find_object_of_type<ObjectSettings>()) item->fadeTheTutoHand();
}

void assembleScene::showTutorial() {
  GameObject& hand = scene_lookup::required(handTutorial.get_if_alive(), "tutorial hand");
  hand.set_active(true);
  if (auto* animator = hand.get_component<Animator>()) animator->play(std::string(animator->current_state()), 0);
  if (GameObject* body = FirstCarBody.get_if_alive()) {
    body->set_active(false);
    Ref<GameObject> body_ref = body;
    // The reference is passed as a parameter because the routine keeps its parameters across the
    // wait, while captures would go with the temporary lambda. It is tested again afterwards,
    // since the body may be gone by then.
    start_routine([](Ref<GameObject> b) -> Routine {
      co_await wait_seconds(2.5);
      if (b) b->set_active(true);
    }(body_ref));
  }
}

// ---- A part fitted ----

void assembleScene::enableAssembledSound() {
  assembleSound->play();
  assembleSound_1->play();
}

void assembleScene::playTheAssembleParticles(GameObject& pos) {
  if (particlesList.empty()) return;
  // The pick is used directly as an index, so this relies on the upper bound being left out: three
  // systems give 0, 1 or 2.
  const int pick = RandomRange::range(0, static_cast<int>(particlesList.size()));
  assembleParticles = particlesList[static_cast<std::size_t>(pick)];
  ParticleSystem& sparks = *assembleParticles;
  sparks.transform().set_position(pos.transform().position());
  // A system that is still playing is only moved to the new place, not started again.
  if (!sparks.is_playing()) sparks.play();
}

// Closes the gap a fitted part leaves. With A, B, C and D waiting and B fitted, C moves to the
// height of place 1 and D to that of place 2; after the erase the list is A, C, D and its indices
// match the places again.
void assembleScene::rearrangeGridItems(GameObject& itemToRemove) {
  std::vector<Ref<GameObject>>& parts = waiting_parts();
  const auto found = std::find_if(parts.begin(), parts.end(), [&](const Ref<GameObject>& p) { return p.get_if_alive() == &itemToRemove; });
  // A part that is not waiting, such as one reported twice, changes nothing.
  if (found == parts.end()) return;
  const auto place = static_cast<std::size_t>(found - parts.begin());
  itemToRemove.set_active(false);
  // Until start_steps has recorded the heights the bounds test fails, and the parts stay where
  // they are.
  for (std::size_t below = place + 1; below < parts.size(); ++below)
    if (GameObject* part = parts[below].get_if_alive(); part && below - 1 < assemblingOBJs_yAxis.size())
      tween::local_move(part->transform(), {kGridColumnX, assemblingOBJs_yAxis[below - 1], 0}, 0.3);
  // Erased only after the loop, which counts places by the old order.
  parts.erase(found);
  if (parts.empty()) GetDownTheHydrolicRamp();
}

// Only takes the part off the list: the others do not close up and the ramp is not lowered. A null
// argument matches entries whose object is gone and drops those.
void assembleScene::removeAssembleItem(GameObject* itemToRemove) {
  std::erase_if(waiting_parts(), [&](const Ref<GameObject>& p) { return p.get_if_alive() == itemToRemove; });
}

// The bar heads for one more step each time, so steps that come while it still fills are not lost.
void assembleScene::increaseTheProgressAmount() {
  Image& bar = picture_of(*progressBar);
  // With four parts the targets are 0.25, 0.5, 0.75 and 1; the cap keeps rounding or extra steps
  // from passing a full bar.
  bar_target_ = std::min(1.0f, bar_target_ + progressAmount);
  const float target = bar_target_;
  // The flag is false until the first step has come and true from then on.
  if (isFirstTime) {
    tween::fill(bar, target, 0.5);
    return;
  }
  isFirstTime = true;
  Ref<Image> bar_ref = &bar;
  // The first step fades the frame in before filling. The callback reads bar_target_, not the
  // local target, so a second step during the fade is not pulled back from 0.5 to 0.25.
  tween::fade(picture_of(parent_of(*progressBar)), 1, 0.5).on_complete([this, bar_ref] {
    if (Image* b = bar_ref.get_if_alive()) tween::fill(*b, bar_target_, 0.5);
  });
}

void assembleScene::fade_bar_and_frame(float alpha, double seconds) {
  tween::fade(picture_of(*progressBar), alpha, seconds);
  tween::fade(picture_of(parent_of(*progressBar)), alpha, seconds);
}

// ---- The ramp and the drive-off ----

void assembleScene::GetDownTheHydrolicRamp() {
  // Both start_steps and rearrangeGridItems can get here; the flag lets the ending run only once.
  if (ramp_lowered_) return;
  ramp_lowered_ = true;
  truck_RB& truck = current_truck();
  if (CanvasGroup* driver = truck.driver.get_if_alive()) tween::fade(*driver, 1, 0.5);
  // The steps are chained by their completions: 1 s for the grid to fade, 3 s for the ramp, then
  // the drive-off.
  tween::fade(picture_of(*grid), 0, 1).on_complete([this] {
    fade_bar_and_frame(0, 0.5);
    hydrolicSound->play();
    for (const Ref<GameObject>& part : current_truck().preShowParts)
      if (GameObject* p = part.get_if_alive()) p->set_active(true);
    tween::local_move(hydrolicRamp->transform(), kRampDown, 3).on_complete([this] {
      if (Image* shadow = current_truck().shadow.get_if_alive()) tween::fade(*shadow, 1, 0.5);
      start_routine(LetsGoTheTruck());
    });
  });
}

Routine assembleScene::LetsGoTheTruck() {
  // Takes away the ways out of the scene while the ending plays. These objects may be unset, hence
  // the test.
  for (const Ref<GameObject>& hidden : {pauseBtn_, backBtn_, Skip_Button, Skip_Button_02})
    if (GameObject* object = hidden.get_if_alive()) object->set_active(false);
  tween::fade(picture_of(*grid), 0, 1);
  const std::string finished = keys::minigame_finished_flag(Scenes::active_name());
  // Stored before the drive-off, so the level counts as finished even if the ending is cut short.
  if (keys::read_int(finished) == 0) keys::write_int(finished, 1);
  fade_bar_and_frame(0, 0.5);
  // The bodies join the physics here, 4.7 s of waits before the CarController is enabled.
  for (const Ref<RigidBody2D>& body : current_truck().truckItems)
    if (RigidBody2D* b = body.get_if_alive()) b->set_simulated(true);
  for (const Ref<ParticleSystem>& show : completetionParticles) show->play();
  sceneComSound->play();
  sceneComSound_1->play();
  tween::scale(nextBtn->transform(), Vec3{0, 0, 0}, 0.5);
  // Otherwise the hint's voice line could come up during the ending.
  cancelTheTutoInvoke();
  levelCompleteVoice->play();
  co_await wait_seconds(1.5);

  for (const Ref<ParticleSystem>& show : completetionParticles) show->stop();
  co_await wait_seconds(0.25);

  // Hidden a second time, in case something showed them in the 1.75 s since the first.
  for (const Ref<GameObject>& hidden : {Skip_Button, Skip_Button_02})
    if (GameObject* object = hidden.get_if_alive()) object->set_active(false);
  tween::fade_volume(*sceneComSound, 0, 0.5);
  // Both sounds fade for the same time, so one completion serves for the two. The engine starts
  // after that half second, which leaves it 1.2 s of the wait below.
  tween::fade_volume(*sceneComSound_1, 0, 0.5).on_complete([this] {
    truck_RB& truck = current_truck();
    if (GameObject* smoke = truck.smokeEffect.get_if_alive()) smoke->set_active(true);
    truckStartSound->play();
    if (TweenAnimation* start_anim = truck.startTruckAnim.get_if_alive()) start_anim->restart_by_id("startTruckAnim");
  });
  co_await wait_seconds(1.7);

  // A truck may have no light and a light may have no sound, but a light that is set needs a
  // picture.
  if (GameObject* light = current_truck().truckLight.get_if_alive()) {
    if (auto* sound = light->get_component<AudioSource>()) sound->play();
    tween::fade(picture_of(*light), 1, 0.1);
  }
  co_await wait_seconds(1.25);

  truck_RB& truck = current_truck();
  // Only the first body is asked for a CarController; the others have just their physics switched
  // on.
  if (!truck.truckItems.empty())
    if (RigidBody2D* body = truck.truckItems.front().get_if_alive())
      if (auto* car = body->get_component<CarController>()) car->set_enabled(true);
  for (const Ref<GameObject>& part : truck.moveableParts)
    if (GameObject* p = part.get_if_alive()) p->set_active(true);
  carEngineSound->play();
  co_await wait_seconds(2);

  tween::fade_volume(*truckStartSound, 0, 0.5);
  // Reached after 6.7 s of waits; the transition adds one more before Next_Button_Func.
  start_routine(loadTheLoadingScene());
}

Routine assembleScene::loadTheLoadingScene() {
  co_await wait_seconds(kTransitionSeconds);
  transitionLayer->set_active(true);
  tween::restart(*transitionLayer, "showTransitionLayer");
  // The fade lasts as long as the wait that follows, so the engine is silent when the scene
  // changes.
  tween::fade_volume(*carEngineSound, 0, 0.5);
  co_await wait_seconds(kTransitionSeconds);
  Next_Button_Func();
}

// ---- Buttons ----

void assembleScene::homeBtnFun() {
  // The pause button may have stopped the scaled clock, so it is started before the routine and
  // its waits. The way out is then the same as after a finished game.
  Time::set_time_scale(1);
  start_routine(loadTheLoadingScene());
}

// Plays the scene again from its start, through the hub, with nothing stored as finished.
void assembleScene::restartTheScene() {
  Time::set_time_scale(1);
  start_routine(leave_for(Scenes::active_name()));
}

// Same steps as loadTheLoadingScene, but to a given scene instead of the one the routing picks.
// The name is taken by value because the routine still needs it after its waits.
Routine assembleScene::leave_for(std::string scene) {
  co_await wait_seconds(kTransitionSeconds);
  transitionLayer->set_active(true);
  tween::restart(*transitionLayer, "showTransitionLayer");
  tween::fade_volume(*carEngineSound, 0, 0.5);
  co_await wait_seconds(kTransitionSeconds);
  minigame_routing::hand_over(scene);
}

void assembleScene::backBtnFun() {
  transitionLayer->set_active(true);
  // The routine holds only a reference and tests it after the wait, so nothing is handed over if
  // this scene has gone in the meantime.
  start_routine([](Ref<assembleScene> self) -> Routine {
    co_await wait_seconds(kTransitionSeconds);
    if (self) minigame_routing::hand_over("_LevelSelection");
  }(Ref<assembleScene>(this)));
}

void assembleScene::pauseBackBtn() {
  minigame_steps::close_pause_panel(*this, *pausePanel, *pauseDialog);
}

void assembleScene::enableTapSound() { tapSound->play(); }

// Reaches only the parts still waiting; one already taken off the list keeps the state it had.
void assembleScene::set_grid_events(bool on) {
  for (const Ref<GameObject>& part : waiting_parts())
    if (GameObject* p = part.get_if_alive())
      if (auto* relay = p->get_component<ObjectEvents>()) relay->set_enabled(on);
}

void assembleScene::enableGridEventsSystem() { set_grid_events(true); }
void assembleScene::disableGridEventsSystem() { set_grid_events(false); }
