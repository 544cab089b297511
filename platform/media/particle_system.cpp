/*
 * Derives a particle effect's state from a few marks on its playback timeline instead of
 * simulating particles. An anchor ties playback seconds to the engine clock, and emission is a
 * window from emit_from_ to emission_end(). The control calls move these marks, and the queries
 * compare the elapsed playback time with them.
 */
#include "platform/media/particle_system.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"

namespace engine {

double ParticleSystem::now() const { return engine().clock().time(); }

double ParticleSystem::elapsed() const {
  if (state_ == State::Paused) return elapsed_at_anchor_;
  return elapsed_at_anchor_ + (now() - anchor_clock_);
}

double ParticleSystem::emission_end() const { return std::min(cut_, loop_ ? kNever : duration_); }

void ParticleSystem::freeze_at(double elapsed_now) {
  elapsed_at_anchor_ = elapsed_now;
  anchor_clock_ = now();
}

void ParticleSystem::play() {
  if (state_ == State::Paused) {
    anchor_clock_ = now();
    state_ = State::Playing;
    return;
  }
  // A non-looping system past its duration still has state_ at Playing, but is_playing() is false,
  // so it starts again here.
  if (is_playing()) return;
  started_ = true;
  freeze_at(0);
  emit_from_ = 0;
  cut_ = emission_enabled_ ? kNever : 0;
  state_ = State::Playing;
}

void ParticleSystem::stop(bool clear_particles) {
  if (!started_) return;
  const double e = elapsed();
  cut_ = std::min(cut_, e);
  if (clear_particles) emit_from_ = e;
  // Without a new anchor, the time spent paused would be added to the particles' age.
  if (state_ == State::Paused) freeze_at(e);  // particles age again once stopped
  state_ = State::Stopped;
}

void ParticleSystem::pause() {
  if (state_ != State::Playing) return;
  freeze_at(elapsed());
  state_ = State::Paused;
}

void ParticleSystem::clear() {
  if (started_) emit_from_ = elapsed();
}

void ParticleSystem::set_emission_enabled(bool on) {
  if (on == emission_enabled_) return;
  emission_enabled_ = on;
  if (!started_) return;
  const double e = elapsed();
  if (!on) {
    cut_ = std::min(cut_, e);
  } else if (state_ != State::Stopped && cut_ <= e) {
    // Emission resumes as a new window from now, replacing the one that was cut.
    emit_from_ = e;
    cut_ = kNever;
  }
}

bool ParticleSystem::is_playing() const {
  return state_ == State::Playing && (loop_ || elapsed() + FrameClock::kEpsilon < duration_);
}

bool ParticleSystem::is_emitting() const {
  return state_ == State::Playing && elapsed() + FrameClock::kEpsilon < emission_end();
}

bool ParticleSystem::is_alive() const {
  if (!started_) return false;
  const double end = emission_end();
  // The last particle is emitted at end, so duration 5 and lifetime 5 keep the system alive until
  // 10. A clear at 6 puts emit_from_ past the end, and nothing remains.
  return end > emit_from_ && elapsed() + FrameClock::kEpsilon < end + start_lifetime_;
}

double ParticleSystem::time() const {
  if (!started_) return 0;
  const double e = elapsed();
  if (loop_) return duration_ > 0 ? std::fmod(e, duration_) : 0;
  return std::min(e, duration_);
}

void ParticleSystem::on_enable() {
  if (play_on_awake_) play();
}

void ParticleSystem::on_disable() { stop(true); }

}  // namespace engine
