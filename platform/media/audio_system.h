#pragma once
#include <string>
#include <vector>

#include "platform/core/engine_system.h"

namespace engine {

// One sound that started: for tests and the play log.
struct AudioPlayEvent {
  double t = 0;           // unscaled seconds since start-up
  std::string object;     // the audio source's object
  std::string clip;
  bool one_shot = false;
  float volume = 1;       // the source's volume, or the one-shot's volume scale
};

// The engine's audio: the global listener (volume, pause), the audio clock and the record of what played.
// Audio runs on real (unscaled) time, unaffected by the time scale; pausing the listener freezes it.
class AudioSystem : public EngineSystem {
 public:
  explicit AudioSystem(Engine& engine) : engine_(engine) {}

  // Seconds of unscaled time that passed while the listener was not paused. Constant within a frame.
  [[nodiscard]] double audio_time() const;

  [[nodiscard]] float listener_volume() const { return volume_; }
  void set_listener_volume(float volume);  // clamped to 0..1
  [[nodiscard]] bool listener_paused() const { return paused_; }
  void set_listener_paused(bool paused);

  // The record keeps the latest plays; the oldest half goes once kMaxRecorded is reached.
  static constexpr std::size_t kMaxRecorded = 10000;
  void record_play(std::string object, std::string clip, bool one_shot, float volume);
  [[nodiscard]] const std::vector<AudioPlayEvent>& played() const { return played_; }
  void clear_played() { played_.clear(); }

 private:
  Engine& engine_;
  float volume_ = 1;
  bool paused_ = false;
  double paused_since_ = 0;   // unscaled time at which the listener was paused
  double paused_total_ = 0;   // unscaled seconds spent paused before that
  std::vector<AudioPlayEvent> played_;
};

// The global listener, as the game's scripts reach it.
struct AudioListener {
  static float volume() { return system().listener_volume(); }
  static void set_volume(float volume) { system().set_listener_volume(volume); }
  static bool pause() { return system().listener_paused(); }
  static void set_pause(bool paused) { system().set_listener_paused(paused); }

 private:
  static AudioSystem& system();  // of the current engine
};

}  // namespace engine
