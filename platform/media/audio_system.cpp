/*
 * Keeps an audio clock by subtracting the listener's paused time from the engine's unscaled time,
 * and records started sounds in a bounded list.
 */
#include "platform/media/audio_system.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace engine {

double AudioSystem::audio_time() const {
  const double now = engine_.clock().unscaled_time();
  // With a first pause from 10 to 15, this reads 10 throughout the pause and 11 at 16.
  return (paused_ ? paused_since_ : now) - paused_total_;
}

void AudioSystem::set_listener_volume(float volume) { volume_ = std::clamp(volume, 0.0f, 1.0f); }

void AudioSystem::set_listener_paused(bool paused) {
  // A repeated pause must not move paused_since_, or the time already spent paused would be
  // missing from the total.
  if (paused == paused_) return;
  const double now = engine_.clock().unscaled_time();
  if (paused) paused_since_ = now;
  else paused_total_ += now - paused_since_;
  paused_ = paused;
}

void AudioSystem::record_play(std::string object, std::string clip, bool one_shot, float volume) {
  if (played_.size() >= kMaxRecorded) played_.erase(played_.begin(), played_.begin() + kMaxRecorded / 2);
  played_.push_back({engine_.clock().unscaled_time(), std::move(object), std::move(clip), one_shot, volume});
}

AudioSystem& AudioListener::system() { return Engine::current().system<AudioSystem>(); }

}  // namespace engine
