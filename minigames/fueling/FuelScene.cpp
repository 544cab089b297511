/*
 * Runs the fueling mini-game from choosing the truck to driving off. awake picks the truck entry
 * that nearly all later steps read through current_truck, and start prepares the nozzles, the hose
 * and the moving parts. Once the truck has stopped, the nozzles take touches, filling starts the
 * litre counter, and pump strokes empty the reservoir while the hose collects matching portions.
 * Timed steps run as routines, tween callbacks or methods invoked by name, so their order rests on
 * the delays as well as on the calls. The way out passes through showNextScene and its closing
 * curtain.
 */
#include "minigames/fueling/FuelScene.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>

#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "minigames/minigame_steps.h"
#include "minigames/ropes/RopeBridge.h"
#include "minigames/scene_lookup.h"
#include "minigames/vehicle/CarController.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/device.h"
#include "platform/anim/spline_path_follower.h"
#include "platform/media/audio_system.h"
#include "platform/media/mesh_renderer.h"
#include "platform/ui/widgets/button.h"
#include "shell/AdsIdsDef.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;
namespace keys = progression;
using minigame_steps::fade;
using scene_lookup::required;

namespace {

// The entry for each stored truck value (construction 0..8, destruction 0..5); other values index
// the list themselves.
constexpr std::array kConstructionEntry = {0, 6, 10, 11, 8, 4, 1, 4, 9};
// The largest entry here is 8, hence the nine places the constructor requires in myTrucks_DeCons;
// the construction map reaches 11 and needs twelve. Stored values 4 and 5 share entry 5.
constexpr std::array kDestructionEntry = {1, 8, 6, 3, 5, 5};

constexpr float kTruckModelX = 2117;
constexpr float kGaugeFull = 0.75f;  // the reservoir before the first stroke
constexpr float kGaugeNotch = 0.25f;
// Three strokes of one notch empty the gauge exactly: 0.75 - 3 * 0.25 = 0. Change these three
// constants together.
constexpr int kStrokes = 3;
constexpr double kTransitionSeconds = 0.5;

// The litre counter's tenths in the text it starts from ("0.0", "12.5"); a text that holds no number
// counts from 0.
int tenths_in(const std::string& shown) {
  const char* first = shown.data();
  const char* last = first + shown.size();
  int whole = 0;
  const auto [after_whole, error] = std::from_chars(first, last, whole);
  if (error != std::errc() || whole < 0) return 0;
  int tenth = 0;
  // One digit after the point is read: "12.5" gives 12 * 10 + 5 = 125, while "12" and "12." both
  // give 120. The length test comes first so that neither character is read past the end.
  if (after_whole + 1 < last && *after_whole == '.' && std::isdigit(static_cast<unsigned char>(after_whole[1])))
    tenth = after_whole[1] - '0';
  return whole * 10 + tenth;
}

// Litres with one decimal, written with "." whatever the device's language.
std::string litres_text(int tenths) { return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10); }

}  // namespace

FuelScene::FuelScene() : MiniGameRouting(kFuelingGame) {
  for (auto& [name, call] : shared_bindings(*this)) expose(name, std::move(call));
  // The methods this class starts by name with invoke and invoke_repeating are in this list. Those
  // names are plain strings, so renaming a method means changing them by hand as well.
  EXPOSE_METHODS(&FuelScene::pushPump, &FuelScene::disableSmokeParticles, &FuelScene::pauseBackBtn,
                 &FuelScene::homeBtnFun, &FuelScene::restartTheScene, &FuelScene::showBackScene,
                 &FuelScene::showNextScene, &FuelScene::enableNozelPickedBool, &FuelScene::assignFuelNozelsLayers,
                 &FuelScene::enableTapSound, &FuelScene::enableAssembledSound, &FuelScene::showTutoFast,
                 &FuelScene::Enable_FuelNozzel_RayCast, &FuelScene::startFuelCounter, &FuelScene::showFuelPumpIndicator,
                 &FuelScene::hideTheIndicator, &FuelScene::Show_Indication_Hand_Shower,
                 &FuelScene::Show_Indication_Hand_Wiper, &FuelScene::hideTheScreenIndicator,
                 &FuelScene::showTheScreenIndicator, &FuelScene::hideTheWiperIndicator,
                 &FuelScene::showTheWiperIndicator, &FuelScene::zoomTheScreen);

  // The entry lists hold a place at every index the truck maps produce.
  require_list("myTrucks", myTrucks, 12);
  require_list("myTrucks_DeCons", myTrucks_DeCons, 9);
  REQUIRE_FIELDS(Construction_Images, Destruction_Images, fuelNozzels, levelCompleteParticles, ropBridge, literText,
                 fuelGuageAmount, fuelGuageAmount_1, fuelPushPump, MeterNeedle, canvasGroup, fuelNozelLine, pump_img,
                 pump_spr, fuelDoneParticles, workDoneParticles, progressBar, pausePanel, pauseDialog, showWrongImage,
                 fuelPushBtn, pumpFuelParticle, zoomObject, gridItems, Shower_Object, Wiper_Object, wiperWinder,
                 fuelPumpIndicator, transitionLayer, Exit_Panel, nextBtn, NoVideo_Skip, dragThePumpVoice, tapSound,
                 assembleSound, fuelSound, levelCompleteSound, levelCompleteSound_1, brakeSound, wrongSoundEffect,
                 carEngineSound, engineStartSound, firstFuelTheTank, firstCleanTheWindow, zoomSound, fuelReduceAmount,
                 soapParticlesSound, Soap_Window_Sound, PopUp_Show_Sound);
}

// Shares the lookup of the const overload. Casting const away is sound here because the entry
// belongs to this object, which is not const in this overload.
FuelScene::truckItems* FuelScene::current_truck() {
  return const_cast<truckItems*>(static_cast<const FuelScene&>(*this).current_truck());
}

// Null when neither category flag is set or the index lies outside the chosen list, so callers
// check the result. Construction wins if both flags are set.
const FuelScene::truckItems* FuelScene::current_truck() const {
  const std::vector<truckItems>* list =
      isContructionFueling ? &myTrucks : isDeContructionFueling ? &myTrucks_DeCons : nullptr;
  if (!list || currentTruckIndex < 0 || currentTruckIndex >= static_cast<int>(list->size())) return nullptr;
  return &(*list)[static_cast<std::size_t>(currentTruckIndex)];
}

// Null both for a body that has been destroyed and for one without a CarController.
CarController* FuelScene::vehicle(const Ref<GameObject>& body) const {
  GameObject* alive = body.get_if_alive();
  return alive ? alive->get_component<CarController>() : nullptr;
}

Image& FuelScene::bar_image() const { return required(progressBar->get_component<Image>(), "image on the fueling bar"); }

GameObject* FuelScene::bar_frame() const { return progressBar->parent(); }

// --- Set-up and start -------------------------------------------------------------------------------

void FuelScene::awake() {
  Time::set_time_scale(1);
  // A non-zero Sound_OnOff means muted.
  AudioListener::set_volume(keys::read_int("Sound_OnOff") != 0 ? 0.0f : 1.0f);
  // The flag is written by showNextBtn_02, so a child who has finished this game once gets the
  // next button from the start.
  if (keys::read_int(keys::minigame_finished_flag(Scenes::active_name())) != 0) nextBtn->set_active(true);
  isContructionFueling = AdsIdsDef::Is_Construction;
  isDeContructionFueling = AdsIdsDef::Is_Destruction;
  const int without_category = DebugMode ? levelToPlay : 0;  // the repair game's clicked level is always 0
  currentTruckIndex = minigame_steps::chosen_truck_entry(kConstructionEntry, kDestructionEntry, without_category,
                                                         minigame_steps::Uncovered::OwnEntry);
  if (truckItems* entry = current_truck()) {
    ropBridge->segmentLength = entry->ropSegments;
    Transform& model = entry->truckModel->transform();
    // Only x is replaced; the model keeps the height and depth it was laid out with.
    const Vec3 at = model.local_position();
    model.set_local_position({kTruckModelX, at.y, at.z});
    if (entry->dirtParts) {
      entry->dirtParts->set_active(true);
      entry->soapParts->set_active(true);
      // Each soap spot is worth an equal share of the whole: 8 spots give 0.125 each. An empty
      // parent gives 0 and avoids a division by zero.
      const int spots = entry->soapParts->child_count();
      progressAmount = spots > 0 ? 1.0f / static_cast<float>(spots) : 0.0f;
    }
    entry->truckModel->set_active(true);
    carMainBody = entry->truckMainBody;
  } else if (isContructionFueling || isDeContructionFueling) {
    Debug::log_error("The stored truck has no fueling entry " + std::to_string(currentTruckIndex));
  }
  // The spoken hint first comes after 5 seconds and then every 15, until cancelTheTutoInvoke stops
  // it.
  if (!isScreenClean) invoke_repeating("showTutoFast", 5, 15);
  if (keys::read_int("isTutorialFirstTime_fuelScene") == 0) keys::write_int("isTutorialFirstTime_fuelScene", 1);
}

void FuelScene::start() { start_routine(start_routine_steps()); }

Routine FuelScene::start_routine_steps() {
  if (!instance) instance = this;
  Time::set_target_frame_rate(60);
  report("Start");
  // The nozzles stay untouchable while the truck drives in; stopTheTruckForFueling turns them on
  // again 2.5 seconds after the stop.
  set_nozzles_take_touches(false);
  brakeSound->set_volume(0.6f);
  fuelNozelLine->set_sorting_order(-500);
  Screen::set_sleep_timeout(Device::kNeverSleep);
  if (auto* sound = fuelPumpIndicator->get_component<AudioSource>()) fuelPumpIndicatorSound = sound;
  skip_name = keys::minigame_skip_flag(kFuelingGame.activity, keys::read_string(keys::Next_Scene));
  Debug::log("Skip name = " + skip_name);
  // The right nozzle goes first among the dragged items: the demo and the highlight take the first.
  if (truckItems* entry = current_truck()) {
    if (auto* manager = Objects::find_object_of_type<DragDropManager>()) {
      auto& items = manager->AllObjects;
      const auto right = std::find_if(items.begin(), items.end(), [&](const Ref<ObjectSettings>& item) {
        return item && &item->game_object() == entry->fuelNozel.get();
      });
      // The swap must precede the hose lookup below, which reads the first item. The item that was
      // in front takes the right nozzle's former place, and the others keep theirs.
      if (right != items.end() && right != items.begin()) std::iter_swap(items.begin(), right);
    }
    if (GameObject* first = first_drag_object())
      if (GameObject* hose = first->child(4)) RBridge = hose->get_component<RopeBridge>();
  }
  set_moving_parts(true);
  co_await wait_seconds(0.5);
  Ref<FuelScene> self = this;
  // The sprite is fully visible before the image starts to fade, so the pump never disappears
  // between the two.
  tween::fade(*pump_spr, 1, 0.5).on_complete([self] {
    if (self) tween::fade(*self->pump_img, 0, 0.5);
  });
}

void FuelScene::set_moving_parts(bool running) {
  truckItems* entry = current_truck();
  if (!entry) return;
  minigame_steps::set_moving_parts(entry->moveAbleItems, running);
}

void FuelScene::set_nozzles_take_touches(bool on) {
  for (const auto& nozzle : fuelNozzels)
    if (auto* image = nozzle->get_component<Image>()) image->set_raycast_target(on);
}

void FuelScene::update() {
  minigame_steps::open_exit_panel_on_back_key(PopUp_Show_Sound, Exit_Panel);
}

// --- The stop at the pump ---------------------------------------------------------------------------

void FuelScene::stopTheTruckForFueling() {
  if (CarController* car = vehicle(carMainBody)) car->applyInstantBrake = true;
  if (GameObject* body = carMainBody.get_if_alive())
    if (auto* engine_sound = body->get_component<AudioSource>()) tween::fade_volume(*engine_sound, 0, 1);
  brakeSound->play();
  // Leaves time for the truck to come to rest before a nozzle can be picked up.
  invoke("Enable_FuelNozzel_RayCast", 2.5);
  set_moving_parts(false);
  truckItems* entry = current_truck();
  if (!entry || !entry->skidmark) return;
  fill_skid_line(*entry);
  if (isScreenClean) start_routine(zoomTheScreen());
}

void FuelScene::fill_skid_line(truckItems& entry) {
  GameObject& line = *entry.skidmark_line;
  // Both marks become children of the truck model, so they move along with it when it drives off.
  entry.skidmark->set_parent(entry.truckModel.get(), true);
  line.set_parent(entry.truckModel.get(), true);
  entry.skidmark->set_active(true);
  line.set_sibling_index(0);
  Ref<FuelScene> self = this;
  tween::fill(required(line.get_component<Image>(), "skid line image"), 1, 0.5).on_complete([self] {
    if (!self) return;
    // Touches on the canvas are let through once the skid line has filled, together with the
    // spoken instruction. isScreenClean selects the window-cleaning instruction, otherwise the
    // fueling one is played.
    self->canvasGroup->set_blocks_raycasts(true);
    (self->isScreenClean ? self->firstCleanTheWindow : self->firstFuelTheTank)->play();
  });
}

void FuelScene::Enable_FuelNozzel_RayCast() { set_nozzles_take_touches(true); }

// --- Choosing the nozzle ----------------------------------------------------------------------------

GameObject* FuelScene::first_drag_object() const {
  auto* manager = Objects::find_object_of_type<DragDropManager>();
  if (!manager || manager->AllObjects.empty()) return nullptr;
  ObjectSettings* first = manager->AllObjects.front().get_if_alive();
  return first ? &first->game_object() : nullptr;
}

void FuelScene::showTutoFast() {
  dragThePumpVoice->play();
  if (auto* item = Objects::find_object_of_type<ObjectSettings>()) item->showTutorialContent();
}

void FuelScene::startTheTutoInvoke() { invoke_repeating("showTutoFast", 5, 15); }
void FuelScene::cancelTheTutoInvoke() { cancel_invoke("showTutoFast"); }

void FuelScene::dissbaleTheHand() {
  if (GameObject* hand = Objects::find("tutoHand")) hand->set_active(false);
}

void FuelScene::deactivateAllNozels() { set_nozzles_take_touches(false); }

// Removes the component that relays drags and leaves the nozzle itself in the scene. Unlike
// deactivateAllNozels, this cannot be undone by Enable_FuelNozzel_RayCast.
void FuelScene::dissableAllFuelNozels() {
  for (const auto& nozzle : fuelNozzels)
    if (Component* relay = component_with<DragEventsPartner>(*nozzle)) Objects::destroy(*relay);
}

Vec3 FuelScene::returnNozelPosition() {
  const truckItems* entry = current_truck();
  return entry ? entry->nozelPosition : Vec3{};
}

Routine FuelScene::highlightTheNozel() {
  // Touches are blocked for 0.8 seconds in all, so that the nozzle cannot be dragged while its
  // hint animation starts.
  canvasGroup->set_blocks_raycasts(false);
  co_await wait_seconds(0.5);
  if (GameObject* first = first_drag_object()) tween::restart(*first, "hintForNozel");
  co_await wait_seconds(0.3);
  canvasGroup->set_blocks_raycasts(true);
}

void FuelScene::enableAssembledSound() { assembleSound->play(); }
void FuelScene::enableTapSound() { tapSound->play(); }

// --- Fuel flow and pumping --------------------------------------------------------------------------

void FuelScene::startFillingTheTank() {
  if (GameObject* frame = bar_frame()) {
    const Vec3 at = frame->transform().local_position();
    tween::local_move(frame->transform(), {450, at.y, 0}, 1);
    fade(*frame, 1, 1);
    fade(*frame, 1, 0.5);
  }
  if (truckItems* entry = current_truck())
    if (GameObject* nozzle = entry->fuelNozel.get_if_alive())
      if (auto* flow = nozzle->get_component_in_children<ParticleSystem>()) flow->play();
  fuelGuageAmount->game_object().set_active(true);
  cancelTheTutoInvoke();
  // After one second the counter ticks ten times a second, and each tick adds a tenth: the display
  // rises by one litre per second until stopTheFuelTimer cancels it.
  invoke_repeating("startFuelCounter", 1, 0.1);
}

void FuelScene::startFuelCounter() {
  // A negative value means the starting text has not been read yet. From "12.5" the count starts
  // at 125 and the first tick shows "12.6". Counting whole tenths avoids rounding drift, and a
  // later restart goes on from the stored count.
  if (litre_tenths_ < 0) litre_tenths_ = tenths_in(literText->text());
  literText->set_text(litres_text(++litre_tenths_));
}

void FuelScene::set_pump_button(bool on) {
  required(fuelPushBtn->get_component<Button>(), "pump button").set_interactable(on);
}

void FuelScene::enablePumpBtnForFuel() { set_pump_button(true); }

void FuelScene::startFuelPumpTuto() { invoke_repeating("showFuelPumpIndicator", 2, 10); }

// Differs from enablePumpBtnForFuel in that it also starts the repeating pump hint, first after 2
// seconds and then every 10.
void FuelScene::enablePushBtn() {
  set_pump_button(true);
  startFuelPumpTuto();
}

void FuelScene::showFuelPumpIndicator() {
  if (fuelPumpIndicatorSound) fuelPumpIndicatorSound->play();
  fade(*fuelPumpIndicator, 1, 0.5);
  // The hint is shown for 3 seconds of each 10-second round, so it is hidden again before the next
  // one.
  invoke("hideTheIndicator", 3);
}

void FuelScene::hideTheIndicator() { fade(*fuelPumpIndicator, 0, 0.5); }

void FuelScene::pushPump() {
  fade(*fuelPumpIndicator, 0, 0.15);
  cancel_invoke("showFuelPumpIndicator");
  // The button stays off until enablePumpBtnForFuel or enablePushBtn turns it on, so a second tap
  // cannot restart a stroke that is under way.
  set_pump_button(false);
  if (!fuelPushPump->enabled()) fuelPushPump->set_enabled(true);
  fuelPushPump->rebind();
  Ref<FuelScene> self = this;
  tween::scale(pumpFuelParticle->transform(), pumpFuelParticleSize, 0.3).on_complete([self] {
    if (!self) return;
    // The volume must be set back on each stroke, because scaleDownFuelParticle fades this same
    // source to 0 when the previous one ends.
    self->fuelReduceAmount->set_volume(1);
    self->fuelReduceAmount->play();
  });
  if (auto* path = Objects::find_object_of_type<SplinePathFollower>()) {
    // The follower is rewound before it is enabled, so each stroke runs the path from its
    // beginning. Reaching the end is what leads to scaleDownFuelParticle, by way of FuelPumpPath.
    path->restart();
    path->set_enabled(true);
  }
}

// One stroke reaches the end of the pump's path: the reservoir shows one notch less. The stroke is
// counted here, and the hose's blob delivers the portion of the stroke it carries.
void FuelScene::scaleDownFuelParticle() {
  tween::scale(pumpFuelParticle->transform(), 0.0f, 0.3);
  // Once three strokes are counted, another run of the path still shrinks the particle but no
  // longer moves the gauge, which therefore cannot fall below 0.
  if (pump_strokes_ >= kStrokes) return;
  ++pump_strokes_;
  // The first stroke leaves 0.5, the second 0.25 and the third 0.
  const float reservoir = kGaugeFull - kGaugeNotch * static_cast<float>(pump_strokes_);
  Ref<FuelScene> self = this;
  tween::fill(*fuelGuageAmount_1, reservoir, 1).on_complete([self] {
    if (!self) return;
    tween::fade_volume(*self->fuelReduceAmount, 0, 0.2);
    self->fuelSound->play();
  });
}

// Gives the number of the portion now delivered, or 0 when every counted stroke has been handed
// out. With two strokes counted and one delivered it returns 2, and the next call returns 0.
// Portions can therefore never outnumber strokes.
int FuelScene::take_fuel_portion() {
  if (portions_delivered_ >= pump_strokes_) return 0;
  return ++portions_delivered_;
}

void FuelScene::stopTheFuelTimer() {
  if (RopeBridge* hose = RBridge.get_if_alive()) hose->disableFuelParticle();
  fuelSound->stop();
  if (truckItems* entry = current_truck())
    if (GameObject* nozzle = entry->fuelNozel.get_if_alive())
      if (auto* flow = nozzle->get_component_in_children<ParticleSystem>()) flow->stop();
  // The litre text keeps its last value, since only the ticking ends here.
  cancel_invoke("startFuelCounter");
}

Routine FuelScene::showNextBtn() {
  co_await wait_seconds(1.25);
  start_routine(zoomTheScreen());
}

// --- Level complete, drive-off and the way out ------------------------------------------------------

Routine FuelScene::showNextBtn_02() {
  if (GameObject* b = pauseBtn_.get_if_alive()) b->set_active(false);
  if (GameObject* b = backBtn_.get_if_alive()) b->set_active(false);
  truckItems* entry = current_truck();
  if (entry) entry->startTruckAnim->pause();
  const std::string finished = keys::minigame_finished_flag(Scenes::active_name());
  // Stored before the celebration starts, so leaving during the following seconds does not lose
  // the result.
  if (keys::read_int(finished) == 0) keys::write_int(finished, 1);
  tween::scale(nextBtn->transform(), 0.0f, 0.5);
  co_await wait_seconds(0.5);

  levelCompleteSound->play();
  levelCompleteSound_1->play();
  for (const auto& particles : levelCompleteParticles) particles->play();
  tween::fade(bar_image(), 0, 0.5);
  if (GameObject* frame = bar_frame()) fade(*frame, 0, 0.5);
  co_await wait_seconds(2);

  for (const auto& particles : levelCompleteParticles) particles->stop();
  co_await wait_seconds(1);

  tween::fade_volume(*levelCompleteSound, 0, 0.5);
  Ref<FuelScene> self = this;
  // The engine starts when the music has faded out, which falls within the 1.75-second wait below.
  tween::fade_volume(*levelCompleteSound_1, 0, 0.5).on_complete([self] {
    if (!self) return;
    if (truckItems* e = self->current_truck()) {
      e->smokeParticles->play();
      if (e->engineStartAnim) e->engineStartAnim->restart_by_id("engineStartAnim");
    }
    self->engineStartSound->play();
  });
  co_await wait_seconds(1.75);

  // The entry is looked up again after the waits instead of relying on the pointer taken at the
  // start of the routine.
  if (entry = current_truck(); entry) {
    GameObject& light = *entry->truckLight;
    if (auto* light_sound = light.get_component<AudioSource>()) light_sound->play();
    fade(light, 1, 0.1);
  }
  co_await wait_seconds(1.5);

  // The truck leaves after 0.5 + 2 + 1 + 1.75 + 1.5 = 6.75 seconds. It then has 2 more seconds to
  // drive before the curtain closes.
  letsGoThetruck();
  co_await wait_seconds(2);
  showNextScene();
}

void FuelScene::letsGoThetruck() {
  set_moving_parts(true);
  if (truckItems* entry = current_truck())
    if (CarController* car = vehicle(entry->truckMainBody)) {
      // The brake set by stopTheTruckForFueling has to be released as well; switching on automatic
      // movement does not clear that flag here.
      car->applyInstantBrake = false;
      car->isAutoMove = true;
    }
  engineStartSound->stop();
  carEngineSound->play();
}

void FuelScene::showNextScene() { start_routine(loadTheLoadingScene()); }

Routine FuelScene::loadTheLoadingScene() {
  GameObject& curtain = *transitionLayer;
  // As the last sibling the curtain is drawn over the rest of its parent's children. Without a
  // parent it takes index 0.
  curtain.set_sibling_index(curtain.parent() ? curtain.parent()->child_count() - 1 : 0);
  curtain.set_active(true);
  tween::restart(curtain, "showTransitionLayer");
  tween::fade_volume(*carEngineSound, 0, 0.5);
  // The wait is as long as the fade of the engine sound, so the scene is left once that sound is
  // silent.
  co_await wait_seconds(kTransitionSeconds);
  Next_Button_Func();
}

void FuelScene::homeBtnFun() {
  // disableSmokeParticles sets the time scale to 0 for the pause, so it goes back to 1 before the
  // timed curtain begins.
  Time::set_time_scale(1);
  showNextScene();
}

void FuelScene::restartTheScene() {
  Time::set_time_scale(1);
  showNextScene();
}

void FuelScene::showBackScene() {
  if (auto* line = Objects::find_object_of_type<LineRenderer>()) line->game_object().set_active(false);
  showNextScene();
}

// Besides hiding the smoke, this stops game time. pauseBackBtn is its counterpart and shows the
// smoke object again.
void FuelScene::disableSmokeParticles() {
  Time::set_time_scale(0);
  if (truckItems* entry = current_truck()) entry->smokeParticles->game_object().set_active(false);
}

void FuelScene::pauseBackBtn() {
  minigame_steps::close_pause_panel(*this, *pausePanel, *pauseDialog);
  if (truckItems* entry = current_truck()) entry->smokeParticles->game_object().set_active(true);
}

void FuelScene::assignFuelNozelsLayers() {
  auto* mesh = Objects::find_object_of_type<MeshRenderer>();
  if (!mesh) return;
  GameObject& anchor = mesh->game_object();
  GameObject* parent = anchor.parent();
  const int base = anchor.sibling_index();
  for (std::size_t i = 0; i < fuelNozzels.size(); ++i) {
    // The parent is set first because a sibling index counts within the current parent. With the
    // mesh at index 3, the nozzles are assigned 4, 5, 6 and so on in list order.
    fuelNozzels[i]->set_parent(parent, true);
    fuelNozzels[i]->set_sibling_index(base + 1 + static_cast<int>(i));
  }
}
