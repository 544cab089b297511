#pragma once
#include <optional>
#include <vector>

#include "platform/core/animatable.h"
#include "platform/core/component.h"
#include "platform/media/audio_clip.h"

namespace engine {

class AudioSystem;

// A sound player on a scene object. Nothing is heard; the state and the timing are those of a phone:
// playback runs on unscaled time (the time scale does not touch it), pausing the listener freezes it, a
// clip that does not loop stops by itself after length / pitch seconds. Disabling the source stops it.
// play_on_awake plays whenever the source becomes enabled; off by default (scene data switches it on).
class AudioSource : public Component, public VolumeAnimatable {
 public:
  [[nodiscard]] const std::optional<AudioClip>& clip() const { return clip_; }
  void set_clip(std::optional<AudioClip> clip) { clip_ = std::move(clip); }

  // Starts the clip from the beginning; on a paused source, resumes instead. Refused with a warning on a
  // disabled or inactive source, as the engine does. Without a clip nothing plays.
  void play();
  void stop();   // the clip and every one-shot; time goes back to 0
  void pause();
  void unpause();
  // Plays a clip once beside the main clip, which it neither interrupts nor restarts.
  void play_one_shot(const AudioClip& clip, float volume_scale = 1);

  // True while the main clip or a one-shot is playing (a paused source is not playing).
  [[nodiscard]] bool is_playing() const;
  [[nodiscard]] bool is_paused() const { return state_ == State::Paused; }
  // Playback position of the main clip in seconds; 0 when stopped.
  [[nodiscard]] double time() const;
  void set_time(double seconds);  // clamped into the clip

  [[nodiscard]] float volume() const override { return volume_; }
  void set_volume(float volume) override;  // clamped to 0..1
  [[nodiscard]] float pitch() const { return pitch_; }
  void set_pitch(float pitch);  // clamped to -3..3; playback speed is its magnitude (no reverse play)
  [[nodiscard]] bool loop() const { return loop_; }
  void set_loop(bool loop);
  [[nodiscard]] bool mute() const { return mute_; }
  void set_mute(bool mute) { mute_ = mute; }
  [[nodiscard]] bool play_on_awake() const { return play_on_awake_; }
  void set_play_on_awake(bool on) { play_on_awake_ = on; }

  // How loud it would be now: 0 when silent, muted or the listener is paused, else volume x listener volume.
  [[nodiscard]] float audible_volume() const;

  void on_enable() override;
  void on_disable() override;

 private:
  enum class State { Stopped, Playing, Paused };
  struct Voice {
    AudioClip clip;
    float volume = 1;
    double anchor_time = 0;      // audio time at which position_at_anchor held
    double position_at_anchor = 0;
  };

  [[nodiscard]] AudioSystem& audio() const;
  [[nodiscard]] double now() const;
  [[nodiscard]] double position(const Voice& voice) const;
  [[nodiscard]] bool finished(const Voice& voice) const;
  void settle();              // drops voices that ended since the last change
  void reanchor_all();        // before a change of speed or pause state
  [[nodiscard]] bool refuse_when_inactive(const char* what) const;

  std::optional<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool play_on_awake_ = false;
  State state_ = State::Stopped;
  std::optional<Voice> main_;     // set while playing or paused
  std::vector<Voice> one_shots_;
  mutable AudioSystem* audio_ = nullptr;
};

}  // namespace engine
