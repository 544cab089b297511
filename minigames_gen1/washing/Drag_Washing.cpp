/*
 * Fills the pick-up and release hooks of DragHandle with the washing scene's sounds, hints and
 * sprays, reaching the sources and hints through Washing::instance, which has to be set before a
 * handle is used.
 */
#include "minigames_gen1/washing/Drag_Washing.h"

#include "minigames_gen1/washing/Washing.h"
#include "platform/core/facades.h"

using namespace engine;

namespace {

// The two handles' sprays, where the scene shows them: child 0 of each, with its particles.
void show_sprays(bool shown) {
  // Both sprays switch together, whichever handle was picked up; a handle that is not found, or
  // has no child, is skipped.
  for (const char* handle : {"WaterPipe Handle", "Shampoo Handle"}) {
    GameObject* found = Objects::find(handle);
    GameObject* spray = found ? found->child(0) : nullptr;
    if (!spray) continue;
    spray->set_active(shown);
    if (!shown) continue;
    if (auto* particles = spray->get_component<ParticleSystem>()) particles->play();
  }
}

}  // namespace

Drag_Washing::Drag_Washing() : DragHandle(kStyle) {
  EXPOSE_METHODS(&Drag_Washing::Time_To_Wash_Sound);
}

void Drag_Washing::Time_To_Wash_Sound() { Washing::instance->Time_To_Wash_Vehicle_Sound->play(); }

void Drag_Washing::pick_sounds() {
  Washing::instance->Tool_Pick_Sound->play();
  Washing::instance->Water_Pipe_Sound->play();
}

void Drag_Washing::pick_extras() {
  Washing::instance->Water_HandIndication->set_active(false);
  Washing::instance->Shampoo_HandIndication->set_active(false);
  show_sprays(true);
}

void Drag_Washing::release_extras_before_scale() {
  // invoke() finds the method by this text, so it must match the name exposed in the constructor.
  invoke("Time_To_Wash_Sound", 0.5);
  Washing::instance->Wrong_Sound->play();
  Washing::instance->Water_Pipe_Sound->stop();
}

void Drag_Washing::release_extras_after_position() { show_sprays(false); }
