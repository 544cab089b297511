/*
 * Runs the intro as timed routines. The dialogue routine steps through bubbles, caption and
 * walk-off by waiting between steps, while the skip button starts a shorter routine; both show the
 * transition screen, fade the music and end in hand_over_to. The waits are matched by hand to the
 * tween lengths, so changing one means changing the other.
 */
#include "shell/cutSceneScript.h"

#include "platform/anim/animator.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "shell/scene_hand_over.h"

using namespace engine;

void set_character_idle(GameObject& character, bool idle) {
  if (auto* animator = character.get_component<Animator>()) animator->set_bool("isIdle", idle);
  else Debug::log_warning("The character " + character.name() + " has no animator");
}

namespace {

// Changes x alone; y and z keep their values.
void set_local_x_scale(GameObject& object, float x) {
  Vec3 scale = object.transform().local_scale();
  scale.x = x;
  object.transform().set_local_scale(scale);
}

}  // namespace

cutSceneScript::cutSceneScript() {
  EXPOSE_METHODS(&cutSceneScript::startDialogs, &cutSceneScript::startDialoging, &cutSceneScript::skipOptionFun);
}

void cutSceneScript::start() {
  Time::set_target_frame_rate(60);
  tween::fade_volume(*Bg_Sound, 0.2f, 1);
  show_skip_button_from_second_intro();
}

void cutSceneScript::show_skip_button_from_second_intro() {
  if (Prefs::get_int("SkipBtn_AB") != 0) return;  // the A/B switch is always 0
  // The first intro hides the button and stores 1, so later ones show it.
  if (Prefs::get_int("isCutSceneAlreadyPlay") == 0) {
    skipBtn->set_active(false);
    Prefs::set_int("isCutSceneAlreadyPlay", 1);
  } else {
    skipBtn->set_active(true);
  }
}

// Covers the sources found in the children, which a stop on footStepsSound alone does not reach.
void cutSceneScript::set_footsteps_playing(bool playing) {
  for (AudioSource* source : footStepsSound->game_object().get_components_in_children<AudioSource>(true)) {
    if (playing) source->play();
    else source->stop();
  }
}

Routine cutSceneScript::startDialogs() {
  set_footsteps_playing(false);
  co_await wait_seconds(0.5);
  dialog_1->set_active(true);
  co_await wait_seconds(4);
  // The callback holds its own handle, so it does not go through this controller when the tween
  // ends.
  Ref<GameObject> second = dialog_2;
  tween::scale(dialog_1->transform(), 0.0f, 0.3).on_complete([second] { second->set_active(true); });
  // Counted from the start of the shrink: the second bubble appears after 0.3 s and stands about
  // 3.7 s before the caption changes.
  co_await wait_seconds(4);
  ownerText->game_object().set_active(false);
  ownerText_1->game_object().set_active(true);
  co_await wait_seconds(4);
  tween::scale(dialog_2->transform(), 0.0f, 0.3);
  // As long as the shrink, so the characters turn once the bubble is gone.
  co_await wait_seconds(0.3);
  turn_and_walk_off();
  co_await wait_seconds(4);
  transitionScreen->set_active(true);
  footStepsSound->stop();
  tween::fade_volume(*Bg_Sound, 0.0f, 0.5);
  co_await wait_seconds(0.5);
  set_footsteps_playing(false);
  hand_over_to("MainMenu");
}

// The sign of the x scale mirrors a character, and 0.22 replaces whatever size x had. Idle is
// cleared before the walk-off tweens restart.
void cutSceneScript::turn_and_walk_off() {
  set_local_x_scale(*chr1, -0.22f);
  set_local_x_scale(*chr2, 0.22f);
  set_character_idle(*chr1, false);
  set_character_idle(*chr2, false);
  set_footsteps_playing(true);
  tween::restart(*chr1, "char_1");
  tween::restart(*chr2, "char_2");
}

void cutSceneScript::startDialoging() { start_routine(startDialogs()); }

void cutSceneScript::skipOptionFun() {
  transitionScreen->set_active(true);
  start_routine(leave());
}

Routine cutSceneScript::leave() {
  footStepsSound->stop();  // its child sources keep playing
  tween::fade_volume(*Bg_Sound, 0.1f, 0.5);
  // The same length as the fade, which would otherwise be cut short by the scene change.
  co_await wait_seconds(0.5);
  hand_over_to("MainMenu");
}
