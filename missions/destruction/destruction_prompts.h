#pragma once
// The voice prompts and hints of the destruction missions, as timed routines of the controller, so that
// the next tap ends them all by stopping the controller's routines.
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/core/routine.h"
#include "platform/media/audio_source.h"

namespace destruction_prompts {

// Waits `first_delay` (none when 0), plays the sound, waits `period`, and starts again.
engine::Routine repeat_prompt(engine::Ref<engine::AudioSource> sound, double first_delay, double period);
// Shows the hint after `delay`.
engine::Routine show_after(engine::Ref<engine::GameObject> hint, double delay);

}  // namespace destruction_prompts
