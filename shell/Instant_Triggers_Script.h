#pragma once
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/media/audio_source.h"

// The praise pop-up of a mission: one spoken word and the matching animated word on screen.
class Instant_Triggers_Script : public engine::Behaviour {
 public:
  std::vector<engine::Ref<engine::AudioSource>> Instant_Triggers_Sounds_Array;
  std::vector<engine::Ref<engine::GameObject>> Instant_Triggers_Text_Array;  // same index as the sounds
  static inline engine::Ref<Instant_Triggers_Script> instance;
  // Steps 0..6 and wraps; shared by every call of the run, across scenes.
  static inline int rand_num_animator = -1;

  void start() override;
  void Play_Instant_Triggers();
  // What the missions call: plays the live pop-up of the scene, and does nothing when there is none.
  static void Play_On_Live_Instance();
  // The animation state for a counter value.
  [[nodiscard]] static const char* state_for(int counter);

 private:
  void hide_word_animators();
  void play_voice(std::size_t index);
  void show_word(std::size_t index);
};
