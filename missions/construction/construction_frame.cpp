/*
 * Holds the scene steps as free functions without state of their own: they act on the objects
 * passed in, on the stored progression values, on analytics and on the scene hand-over. The two
 * routines run as coroutines, while the other functions finish their work, or start a tween or
 * animation, within the call.
 */
#include "missions/construction/construction_frame.h"

#include <exception>

#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/ui/widgets/button.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;

namespace construction_frame {

namespace {

GAProgressionStatus progression_status(std::string_view status) {
  if (status == "Start") return GAProgressionStatus::Start;
  if (status == "Complete") return GAProgressionStatus::Complete;
  return GAProgressionStatus::Fail;
}

}  // namespace

void report_mission(std::string_view status) {
  const std::string scene = Scenes::active_name();
  // The custom event carries the status text as given, so "Back" can still be told from other
  // values here, while the progression event folds it into Fail.
  AnalyticsManager::ReportCustomEvent(AnalyticsType::GameData, {"Construction_Mode", scene, std::string(status)});
  AnalyticsManager::ReportProgressionEvent(progression_status(status), scene + "_GamePlay");
}

// Both sides are cast before the division, since whole numbers would make 1920 / 1080 come out as
// 1.
float screen_aspect() { return static_cast<float>(Screen::width()) / static_cast<float>(Screen::height()); }

void fit_screen(float aspect, const Ref<GameObject>& Scene_Holder) {
  try {
    Transform& root = Scene_Holder->transform();
    const Vec3 scale = root.local_scale();
    const Vec3 position = root.local_position();
    // The float is compared as a double: a 7:5 screen gives about 1.39999998, which is below 1.4
    // and takes the shrinking branch.
    const double ratio = aspect;
    if (ratio >= 1.4 && ratio <= 1.8) {
      root.set_local_scale({scale.x, scale.y, 1});
      root.set_local_position({position.x, position.y, 1});
    } else if (ratio < 1.4) {
      // The new values build on the current ones: scale 1 becomes 0.7, and a second call would
      // make it 0.49 and move the root down another 60.
      root.set_local_scale({scale.x / 10 * 7, scale.y / 10 * 7, 1});
      root.set_local_position({position.x, position.y - 60, 1});
    }
  } catch (const std::exception& e) {
    Debug::log(e.what());
  }
}

void show_skip_button(const std::string& skip_key, const Ref<GameObject>& Skip_Button,
                      const Ref<GameObject>& Skip_Button_02) {
  if (progression::read_int(skip_key) == 1) Skip_Button->set_active(true);
  else Skip_Button_02->set_active(true);
}

void disable_skip_options(const Ref<GameObject>& Skip_Button, const Ref<GameObject>& Skip_Button_02) {
  if (Skip_Button) Skip_Button->set_active(false);
  if (Skip_Button_02) Skip_Button_02->set_active(false);
}

void set_tap_gate(GameObject& vehicle_holder, bool open) {
  component_of<Button>(vehicle_holder).set_enabled(open);
}

void show_working_art(GameObject& static_art, GameObject& animated_art, bool working) {
  static_art.set_active(!working);
  animated_art.set_active(working);
}

void spin_wheel(GameObject& wheel, float degrees, double seconds) {
  // A full turn ends in the orientation it began with, so each restart joins without a jump, and
  // linear easing keeps the speed even across it. The tween has no end of its own.
  tween::local_rotate(wheel.transform(), {0, 0, degrees}, seconds, RotateMode::FastBeyond360)
      .set_ease(Ease::Linear)
      .set_loops(-1, LoopType::Restart);
}

void unlock_next_level(int level, int counter) {
  progression::write_int(progression::mission_level_threshold(level), 0);
  // With `counter` 5, a stored 3 is raised to 5, while a stored 5 or 7 stays, so replaying an
  // early level takes nothing away.
  if (progression::read_int(progression::Video_Counter_to_Unlock) <= counter - 1)
    progression::write_int(progression::Video_Counter_to_Unlock, counter);
}

void play_scene_switch(GameObject& Scene_Switch_Image) {
  Scene_Switch_Image.set_active(true);
  Animator& animator = component_of<Animator>(Scene_Switch_Image);
  animator.set_enabled(true);
  animator.play("Scene_Switch_Anim_In");
}

// The parameters are taken by value because a coroutine keeps its own copies, which stay valid
// after the caller's objects are gone.
Routine play_confetti(std::vector<Ref<ParticleSystem>> Confetti_Array, Ref<AudioSource> Confetti_Sound) {
  Confetti_Sound->play();
  // at() throws when the list holds fewer than six systems; the sound has started by then.
  Confetti_Array.at(5)->play();
  // Nothing follows the wait, but a co_await is what makes this function a coroutine.
  co_await wait_seconds(0);
}

Routine hand_over_after(double seconds, std::string scene) {
  co_await wait_seconds(seconds);
  hand_over_to(scene);
}

void leave_for_menu() {
  // Reported first, because the report reads the name of the active scene, which must still be the
  // one being left.
  report_mission("Back");
  hand_over_to("MainMenu");
}

void open_quit_panel_on_back_key(const Ref<GameObject>& Exit_Panel) {
  if (Input::back_pressed()) Exit_Panel->set_active(true);
}

}  // namespace construction_frame
