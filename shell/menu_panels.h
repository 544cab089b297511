#pragma once
// What both menus do the same way with the sound switch and the privacy-policy panels.
#include "platform/core/game_object.h"
#include "platform/media/audio_source.h"
#include "platform/ui/widgets/image.h"

namespace menu_panels {

// At the menu's start, by "Sound_OnOff": 0 full volume with the on image shown, 1 muted (stored again)
// with the off image shown; any other value changes nothing.
void apply_stored_sound(engine::Image& sound_on, engine::Image& sound_off);
// The sound button: 0 mutes silently and stores 1; 1 plays the click, sets full volume and stores 0;
// any other value changes nothing.
void toggle_sound(engine::Image& sound_on, engine::Image& sound_off, engine::AudioSource& click);
// By "PrivacyPolicy_Accepted": 0 shows the first panel and hides the second, 1 the other way round;
// any other value changes neither.
void choose_privacy_panel(engine::GameObject& not_yet_accepted, engine::GameObject& accepted);

}  // namespace menu_panels
