/*
 * Tracks playback without decoding sound: each voice stores a position and the audio time at which
 * it held, and the current position is worked out from the audio clock when asked. No per-frame
 * update runs here, so play, pause and the setters for time, pitch and loop first drop the voices
 * that have ended. Pause and pitch changes then re-anchor the rest before taking effect.
 */
#include "platform/media/audio_source.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/media/audio_system.h"

namespace engine {

AudioSystem& AudioSource::audio() const {
  if (!audio_) audio_ = &engine().system<AudioSystem>();
  return *audio_;
}

double AudioSource::now() const { return audio().audio_time(); }

// With 2 s anchored at audio time 10 and pitch 1.5, the position at audio time 12 is 5 s. It is
// not wrapped, so a looping voice can go past its clip's length.
double AudioSource::position(const Voice& voice) const {
  if (state_ == State::Paused) return voice.position_at_anchor;
  return voice.position_at_anchor + (now() - voice.anchor_time) * std::abs(pitch_);
}

bool AudioSource::finished(const Voice& voice) const {
  return position(voice) + FrameClock::kEpsilon >= voice.clip.length;
}

void AudioSource::settle() {
  std::erase_if(one_shots_, [this](const Voice& v) { return finished(v); });
  if (main_ && !loop_ && finished(*main_)) {
    main_.reset();
    state_ = State::Stopped;
  }
}

void AudioSource::reanchor_all() {
  const double t = now();
  auto reanchor = [&](Voice& v) {
    v.position_at_anchor = position(v);
    v.anchor_time = t;
  };
  if (main_) reanchor(*main_);
  for (Voice& v : one_shots_) reanchor(v);
}

bool AudioSource::refuse_when_inactive(const char* what) const {
  if (is_active_and_enabled()) return false;
  engine().log().warning(std::string("Can not ") + what + " a disabled audio source (" + name() + ")");
  return true;
}

void AudioSource::play() {
  if (refuse_when_inactive("play")) return;
  settle();
  if (state_ == State::Paused) return unpause();
  if (!clip_) return;
  // The voice holds its own copy of the clip, so a later set_clip() does not alter what is
  // playing.
  main_ = Voice{*clip_, volume_, now(), 0};
  state_ = State::Playing;
  audio().record_play(name(), clip_->name, false, volume_);
}

void AudioSource::stop() {
  main_.reset();
  one_shots_.clear();
  state_ = State::Stopped;
}

void AudioSource::pause() {
  settle();
  if (state_ != State::Playing && one_shots_.empty()) return;
  // Must come before the state change: once paused, position() returns the stored anchor alone.
  reanchor_all();
  state_ = State::Paused;
}

void AudioSource::unpause() {
  if (state_ != State::Paused) return;
  const double t = now();
  if (main_) main_->anchor_time = t;
  for (Voice& v : one_shots_) v.anchor_time = t;
  // A source paused with only one-shots goes back to Stopped while those play on.
  state_ = main_ ? State::Playing : State::Stopped;
}

void AudioSource::play_one_shot(const AudioClip& clip, float volume_scale) {
  if (refuse_when_inactive("play")) return;
  settle();
  Voice voice{clip, volume_scale, now(), 0};
  one_shots_.push_back(voice);
  audio().record_play(name(), clip.name, true, volume_scale);
}

bool AudioSource::is_playing() const {
  if (state_ == State::Paused) return false;
  if (main_ && (loop_ || !finished(*main_))) return true;
  return std::any_of(one_shots_.begin(), one_shots_.end(), [this](const Voice& v) { return !finished(v); });
}

double AudioSource::time() const {
  if (!main_) return 0;
  const double p = position(*main_);
  const double length = main_->clip.length;
  if (loop_) return length > 0 ? std::fmod(p, length) : 0;
  return p + FrameClock::kEpsilon >= length ? 0 : p;
}

void AudioSource::set_time(double seconds) {
  settle();
  if (!main_) return;
  main_->position_at_anchor = std::clamp(seconds, 0.0, main_->clip.length);
  main_->anchor_time = now();
}

void AudioSource::set_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSource::set_pitch(float pitch) {
  settle();
  // Banks the time played at the old speed: 4 s in at pitch 1, a change to pitch 2 continues from
  // 4 s instead of jumping to 8.
  reanchor_all();
  pitch_ = std::clamp(pitch, -3.0f, 3.0f);
}

void AudioSource::set_loop(bool loop) {
  settle();
  if (main_ && loop_ && !loop) {  // keep the position within the clip when looping ends
    // time() still wraps here because loop_ has not changed yet: 7 s into a 3 s clip becomes 1 s.
    // Left at 7, the voice would count as finished at once.
    main_->position_at_anchor = time();
    main_->anchor_time = now();
  }
  loop_ = loop;
}

float AudioSource::audible_volume() const {
  if (mute_ || !is_playing() || audio().listener_paused()) return 0;
  return volume_ * audio().listener_volume();
}

void AudioSource::on_enable() {
  if (play_on_awake_) play();
}

void AudioSource::on_disable() { stop(); }

}  // namespace engine
