/*
 * Pausing works on global state, the time scale and the listener volume, which outlives this
 * panel; closing the panel by any route therefore has to put both back.
 */
#include "shell/TimeScale_OnOff.h"

#include "platform/core/facades.h"
#include "platform/media/audio_system.h"

using namespace engine;

TimeScale_OnOff::TimeScale_OnOff() {
  EXPOSE_METHODS(&TimeScale_OnOff::Pause, &TimeScale_OnOff::Resume);
}

void TimeScale_OnOff::Pause() {
  aSource.clear();
  for (AudioSource* source : Objects::find_objects_of_type<AudioSource>()) aSource.emplace_back(source);
  for (auto& source : aSource)
    if (source->is_playing() && source->game_object().name() != "BG Sound") source->stop();
  Time::set_time_scale(0);
}

void TimeScale_OnOff::Resume() {
  Time::set_time_scale(1);
  AudioListener::set_volume(1);
}

void TimeScale_OnOff::on_disable() {
  Time::set_time_scale(1);
  // A stored value other than 0 means muted, so closing the panel keeps the player's choice.
  AudioListener::set_volume(Prefs::get_int("Sound_OnOff") != 0 ? 0.0f : 1.0f);
}
