/*
 * Runs the shared start, finale and exits of a mini-game scene. The start steps copy the category,
 * send the start report and build the skip key; the finale plays the confetti, covers the scene
 * and schedules the hand-over. Finishing, skipping and going home all pass leave_once first, so
 * one visit changes scene through just one of them. The kind given to the constructor decides
 * which reports are sent and whether the optional video is bound.
 */
#include "minigames_gen1/FirstGenerationGame.h"

#include "platform/anim/animator.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "services/ads/AdsManager.h"
#include "shell/AdsIdsDef.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/progression_keys.h"

using namespace engine;
namespace keys = progression;

namespace {

constexpr std::size_t kConfettiBurst = 5;
constexpr std::size_t kLeadOnSound = 2;
constexpr std::size_t kConstructionTrucks = 9;
constexpr std::size_t kDestructionTrucks = 6;
constexpr double kHandOverDelay = 1;

}  // namespace

// The kind is kept by reference, so it must outlive the controller; the inline constants in the
// header do.
FirstGenerationGame::FirstGenerationGame(const FirstGenerationKind& kind) : kind_(kind) {
  EXPOSE_METHODS(&FirstGenerationGame::Show_End_Particles, &FirstGenerationGame::Show_Congratulations_Panel,
                 &FirstGenerationGame::Next_Button_Func, &FirstGenerationGame::Skip_Button_Clicked,
                 &FirstGenerationGame::Home_Button_Clicked);
  expose("Show_Rewarded_Unlock_Skip_Panel", [this] { Show_Rewarded_Unlock_Skip_Panel(); });
  expose("RewardedVideo_Calling_Skip", [this] { RewardedVideo_Calling_Skip(); });
  REQUIRE_FIELDS(Skip_Button, Skip_Button_02, NoVideo_Skip, Scene_Switch_Image, Exit_Panel, Confetti_Sound,
                 PopUp_Show_Sound);
  // A list must be one longer than the highest index used: playing element 5 needs 6 entries.
  require_list("Confetti_Array", Confetti_Array, kConfettiBurst + 1);
  require_list("Button_Sound", Button_Sound, kLeadOnSound + 1);
  REQUIRE_FIELDS(Construction_Images, Destruction_Images);
  require_list("Construction_Truck_Array", Construction_Truck_Array, kConstructionTrucks);
  require_list("Destruction_Truck_Array", Destruction_Truck_Array, kDestructionTrucks);
  REQUIRE_FIELDS(Tool_Pick_Sound, Engine_Start_Sound, Truck_Sound);
  // Only kinds with the video need its two panels, so a scene without them still meets the field
  // checks.
  if (kind_.optional_video) {
    EXPOSE_METHODS(&FirstGenerationGame::Show_Rewarded_Unlock_Panel, &FirstGenerationGame::RewardedVideo_Calling,
                   &FirstGenerationGame::No_Later_Button_Func);
    REQUIRE_FIELDS(SureVideo, NoVideo);
  }
}

// --- When the scene starts ----------------------------------------------------------------------------

void FirstGenerationGame::copy_category_flags() {
  is_Construction = AdsIdsDef::Is_Construction;
  is_Destruction = AdsIdsDef::Is_Destruction;
}

void FirstGenerationGame::take_aspect() { aspect = Screen::aspect(); }

// The key is built once here from the level stored at this moment, and Next_Button_Func later
// writes 1 under the same key. This step must therefore run before the hand-over. A stored 1
// brings up the free skip, any other value the video skip.
void FirstGenerationGame::report_start_and_show_skip_button() {
  report("Start");
  skip_name = keys::minigame_skip_flag(kind_.game.activity, keys::read_string(keys::Next_Scene));
  Debug::log("Skip name = " + skip_name);
  if (keys::read_int(skip_name) == 1) Skip_Button->set_active(true);
  else Skip_Button_02->set_active(true);
}

// Construction is tested first and wins if both flags are set; chosen makes the same choice, so
// index and list belong together.
int FirstGenerationGame::chosen_truck_index() const {
  if (is_Construction) return keys::read_int(keys::Selected_Construction_Truck);
  if (is_Destruction) return keys::read_int(keys::Selected_Destruction_Truck);
  return -1;
}

GameObject* FirstGenerationGame::chosen_truck() const {
  return chosen(Construction_Truck_Array, Destruction_Truck_Array);
}

GameObject* FirstGenerationGame::chosen(const std::vector<Ref<GameObject>>& construction,
                                        const std::vector<Ref<GameObject>>& destruction) const {
  if (!has_category()) return nullptr;
  const auto& trucks = is_Construction ? construction : destruction;
  const int index = chosen_truck_index();
  // The index comes from stored data and may not fit this scene's list. With 9 construction
  // trucks, 0 to 8 are accepted and a stored 9 is logged and gives null, as does an empty entry.
  if (index < 0 || index >= static_cast<int>(trucks.size()) || !trucks[static_cast<std::size_t>(index)]) {
    Debug::log_error("The stored truck " + std::to_string(index) + " has no object in " + Scenes::active_name());
    return nullptr;
  }
  return trucks[static_cast<std::size_t>(index)].get();
}

void FirstGenerationGame::update() {
  // The back key only opens the panel; the scene is left through one of the button methods.
  if (Input::back_pressed()) Exit_Panel->set_active(true);
}

// --- The finale ---------------------------------------------------------------------------------------

void FirstGenerationGame::Show_End_Particles() {
  before_end_particles();
  start_routine(Play_Confetti());
}

Routine FirstGenerationGame::Play_Confetti() {
  Confetti_Sound->play();
  Confetti_Array.at(kConfettiBurst)->play();
  // The co_await makes this function a coroutine, which start_routine needs; nothing follows the
  // wait.
  co_await wait_seconds(0);
}

void FirstGenerationGame::Show_Congratulations_Panel() {
  Scene_Switch_Image->set_active(true);
  if (auto* animator = Scene_Switch_Image->get_component<Animator>()) {
    animator->set_enabled(true);
    animator->play("Scene_Switch_Anim_In");
  }
  at_scene_switch();
  // The call is made by name, so the string must match the method exposed in the constructor. The
  // skip and home buttons can still act during the delay; leave_once then drops this later call.
  invoke("Next_Button_Func", kHandOverDelay);
}

// --- Leaving ------------------------------------------------------------------------------------------

bool FirstGenerationGame::leave_once(std::string_view how) {
  // The flag is never set back here, so every exit must ask before it reports, writes keys or
  // routes.
  if (!left_) {
    left_ = true;
    return true;
  }
  // A second way out in the same visit (a reward after the hand-over began, a second tap) would move
  // the level chain on twice.
  Debug::log(std::string(how) + " of " + Scenes::active_name() + " ignored: the scene is being left already");
  return false;
}

void FirstGenerationGame::play_button_sound() {
  if (Button_Sound.size() > kLeadOnSound) Button_Sound[kLeadOnSound]->play();
}

void FirstGenerationGame::report(std::string_view status) const {
  if (kind_.custom_events) minigame_routing::report_custom_event(kind_.game, status);
  minigame_routing::report_progression(kind_.game, status);
}

std::string FirstGenerationGame::route() const {
  return minigame_routing::next_scene(Scenes::active_name(), Construction_Images, Destruction_Images,
                                      minigame_routing::WashTable::FirstGeneration);
}

void FirstGenerationGame::Next_Button_Func() {
  if (!leave_once("Next_Button_Func")) return;
  Time::set_time_scale(1);
  // Both branches write the skip flag and report completion; only the order differs by kind.
  if (kind_.custom_events) {
    report("Complete");
    keys::write_int(skip_name, 1);
  } else {
    keys::write_int(skip_name, 1);
    report("Complete");
  }
  play_button_sound();
  minigame_routing::hand_over(route());
}

void FirstGenerationGame::Skip_Button_Clicked() {
  if (!leave_once("Skip_Button_Clicked")) return;
  // A kind with custom events sends no report for a skip; the other sends a progression event
  // only.
  if (!kind_.custom_events) minigame_routing::report_progression(kind_.game, "Skip");
  play_button_sound();
  minigame_routing::hand_over(route());
}

void FirstGenerationGame::Home_Button_Clicked() {
  if (!leave_once("Home_Button_Clicked")) return;
  report("Back");
  // Home names its scene directly and does not ask route() for the next level.
  minigame_routing::hand_over("MainMenu");
}

// --- The optional video -------------------------------------------------------------------------------

void FirstGenerationGame::Show_Rewarded_Unlock_Panel() {
  PopUp_Show_Sound->play();
  SureVideo->set_active(true);
}

// A video whose reward completes nothing: no skip-scene name is stored for it.
void FirstGenerationGame::RewardedVideo_Calling() {
  AdsManager* ads = AdsManager::Instance();
  // With no manager or no video ready, the no-video panel opens and the method ends before the
  // subclass hook.
  if (!ads || !ads->HasRewarded()) {
    PopUp_Show_Sound->play();
    NoVideo->set_active(true);
    return;
  }
  play_button_sound();
  Ref<Game_AdsManager_Values> holder = Game_AdsManager_Values::instance;
  ads->ShowRewarded([holder] { holder->Rewarded_CallBack(); }, Scenes::active_name());
  // This hook follows the request for the video, not its reward, so a subclass must not take it as
  // proof that the video was watched.
  after_optional_video_asked();
}

// Declining the video starts the scene switch, and with it the delayed hand-over.
void FirstGenerationGame::No_Later_Button_Func() { Show_Congratulations_Panel(); }
