/*
 * Turns stored integers into what the menus show and how loud they play. The store is read afresh
 * on each call and decides the state, not the images; values other than 0 and 1 are ignored before
 * anything is touched.
 */
#include "shell/menu_panels.h"

#include "platform/core/facades.h"
#include "platform/media/audio_system.h"

using namespace engine;

namespace menu_panels {
namespace {

constexpr const char* kSoundKey = "Sound_OnOff";

// Exactly one of the two images is left active.
void show_sound_state(Image& sound_on, Image& sound_off, bool muted) {
  sound_on.game_object().set_active(!muted);
  sound_off.game_object().set_active(muted);
}

}  // namespace

void apply_stored_sound(Image& sound_on, Image& sound_off) {
  const int sound_off_value = Prefs::get_int(kSoundKey);
  if (sound_off_value != 0 && sound_off_value != 1) return;
  const bool muted = sound_off_value == 1;
  AudioListener::set_volume(muted ? 0.0f : 1.0f);
  if (muted) Prefs::set_int(kSoundKey, 1);
  show_sound_state(sound_on, sound_off, muted);
}

void toggle_sound(Image& sound_on, Image& sound_off, AudioSource& click) {
  const int sound_off_value = Prefs::get_int(kSoundKey);
  if (sound_off_value == 0) {
    AudioListener::set_volume(0);
    Prefs::set_int(kSoundKey, 1);
  } else if (sound_off_value == 1) {
    click.play();
    AudioListener::set_volume(1);
    Prefs::set_int(kSoundKey, 0);
  } else {
    return;
  }
  // This is the value from before the press: 0 means the sound has just been muted, so the off
  // image is shown.
  show_sound_state(sound_on, sound_off, sound_off_value == 0);
}

void choose_privacy_panel(GameObject& not_yet_accepted, GameObject& accepted) {
  const int value = Prefs::get_int("PrivacyPolicy_Accepted");
  if (value != 0 && value != 1) return;
  // Both panels are set from the same value, so they cannot end up shown together.
  not_yet_accepted.set_active(value == 0);
  accepted.set_active(value == 1);
}

}  // namespace menu_panels
