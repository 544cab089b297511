#pragma once
#include <limits>

#include "platform/core/component.h"

namespace engine {

// A particle effect. No particle is drawn; what is modelled is its timeline on scaled time (the time
// scale 0 freezes it): play, pause, stop, emission, and whether emitted particles are still alive
// (each lives start_lifetime seconds). A system that does not loop stops playing by itself once its
// duration has passed. play_on_awake plays it whenever it becomes enabled; off by default.
class ParticleSystem : public Component {
 public:
  void play();   // from the start; resumes a paused system; does nothing while it plays
  void stop(bool clear = false);  // emission ends; the particles already out live on unless cleared
  void pause();
  void clear();  // removes the particles alive now

  [[nodiscard]] bool is_playing() const;
  [[nodiscard]] bool is_paused() const { return state_ == State::Paused; }
  [[nodiscard]] bool is_stopped() const { return !is_playing() && !is_paused() && !is_alive(); }
  [[nodiscard]] bool is_emitting() const;
  [[nodiscard]] bool is_alive() const;  // emitting, or particles remain
  [[nodiscard]] double time() const;    // seconds into the current cycle

  [[nodiscard]] double duration() const { return duration_; }
  void set_duration(double seconds) { duration_ = seconds; }
  [[nodiscard]] bool loop() const { return loop_; }
  void set_loop(bool loop) { loop_ = loop; }
  [[nodiscard]] bool play_on_awake() const { return play_on_awake_; }
  void set_play_on_awake(bool on) { play_on_awake_ = on; }
  [[nodiscard]] double start_lifetime() const { return start_lifetime_; }
  void set_start_lifetime(double seconds) { start_lifetime_ = seconds; }
  [[nodiscard]] bool emission_enabled() const { return emission_enabled_; }
  void set_emission_enabled(bool on);

  void on_enable() override;
  void on_disable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  static constexpr double kNever = std::numeric_limits<double>::infinity();

  [[nodiscard]] double now() const;
  [[nodiscard]] double elapsed() const;       // playback seconds since play, pauses left out
  [[nodiscard]] double emission_end() const;  // playback second at which emission ends (or ended)
  void freeze_at(double elapsed_now);

  double duration_ = 5;
  double start_lifetime_ = 5;
  bool loop_ = false;
  bool play_on_awake_ = false;
  bool emission_enabled_ = true;

  State state_ = State::Stopped;
  bool started_ = false;            // played at least once since the last full stop
  double anchor_clock_ = 0;         // scaled time at which elapsed_at_anchor_ held
  double elapsed_at_anchor_ = 0;
  double emit_from_ = 0;            // playback second from which live particles were emitted
  double cut_ = kNever;             // playback second at which stop() or the emission switch ended emission
};

}  // namespace engine
