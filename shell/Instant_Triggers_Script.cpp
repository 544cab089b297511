/*
 * Plays one praise pop-up per call: a random voice clip and the word object at the same index. The
 * first instance to start is kept in a shared reference, through which callers reach the pop-up.
 * Old word animations are stopped first, then one index is drawn for both lists, while the
 * animation comes from a separate shared counter.
 */
#include "shell/Instant_Triggers_Script.h"

#include "platform/anim/animator.h"
#include "platform/core/facades.h"

using namespace engine;

void Instant_Triggers_Script::start() {
  if (!instance) instance = this;
}

void Instant_Triggers_Script::Play_On_Live_Instance() {
  if (Instant_Triggers_Script* live = instance.get_if_alive()) live->Play_Instant_Triggers();
}

// Counter values 0 and 4 take the default, so seven calls give the plain state, 01, 02, 03, plain,
// 01, 02.
const char* Instant_Triggers_Script::state_for(int counter) {
  switch (counter) {
    case 1: case 5: return "Instant_Trigger_Anim_01";
    case 2: case 6: return "Instant_Trigger_Anim_02";
    case 3: return "Instant_Trigger_Anim_03";
    default: return "Instant_Trigger_Anim";
  }
}

void Instant_Triggers_Script::Play_Instant_Triggers() {
  hide_word_animators();
  const auto index = static_cast<std::size_t>(
      RandomRange::range(0, static_cast<int>(Instant_Triggers_Sounds_Array.size())));
  if (++rand_num_animator > 6) rand_num_animator = 0;
  play_voice(index);
  show_word(index);
}

void Instant_Triggers_Script::hide_word_animators() {
  for (auto& word : Instant_Triggers_Text_Array)
    if (auto* animator = word->get_component<Animator>()) animator->set_enabled(false);
}

void Instant_Triggers_Script::play_voice(std::size_t index) {
  if (index >= Instant_Triggers_Sounds_Array.size()) {
    Debug::log_warning("Praise pop-up of " + name() + " has no voice clips");
    return;
  }
  Instant_Triggers_Sounds_Array[index]->play();
}

void Instant_Triggers_Script::show_word(std::size_t index) {
  if (index >= Instant_Triggers_Text_Array.size()) {
    Debug::log_warning("Praise pop-up of " + name() + " has no word object at index " + std::to_string(index));
    return;
  }
  GameObject& word = *Instant_Triggers_Text_Array[index];
  // The word is activated and its animator enabled before rebind and play, since an inactive
  // object cannot animate.
  word.set_active(true);
  if (auto* animator = word.get_component<Animator>()) {
    animator->set_enabled(true);
    animator->rebind();
    animator->play(state_for(rand_num_animator));
  }
}
