/*
 * Provides an endless sound loop and a one-time delayed reveal, both written as routines their
 * owner must start.
 */
#include "missions/destruction/destruction_prompts.h"

namespace destruction_prompts {

// The first delay is waited in each round: 1.6 and 8 give plays at 1.6, 11.2 and 20.8 s.
engine::Routine repeat_prompt(engine::Ref<engine::AudioSource> sound, double first_delay, double period) {
  for (;;) {
    if (first_delay > 0) co_await engine::wait_seconds(first_delay);
    sound->play();
    co_await engine::wait_seconds(period);
  }
}

engine::Routine show_after(engine::Ref<engine::GameObject> hint, double delay) {
  co_await engine::wait_seconds(delay);
  hint->set_active(true);
}

}  // namespace destruction_prompts
