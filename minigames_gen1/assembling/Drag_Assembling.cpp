/*
 * Adds the assembling scene's effects to a dragged part through the DragHandle hooks. Picking
 * starts the trail and makes the matching slots blink; releasing undoes both and hands the part's
 * collider to MainCollider_Assembling, which decides whether it fits. Part and slot belong
 * together when their object names are equal.
 */
#include "minigames_gen1/assembling/Drag_Assembling.h"

#include "minigames_gen1/assembling/Assembling_BarHandler.h"
#include "minigames_gen1/assembling/MainCollider_Assembling.h"
#include "minigames_gen1/scene_steps.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"

using namespace engine;

namespace {
constexpr float kBlinkAlpha = 0.45f;
}  // namespace

Drag_Assembling::Drag_Assembling() : DragHandle(kStyle) {
  EXPOSE_METHODS(&Drag_Assembling::Hand_Indication);
}

void Drag_Assembling::started() {
  Particles_Tail = Objects::find("Particle_Trail");
  invoke("Hand_Indication", kHintDelay);
}

void Drag_Assembling::Hand_Indication() {
  Assembling_BarHandler::instance->Hand_Indication->set_active(true);
  cancel_invoke("Hand_Indication");
}

void Drag_Assembling::stop_trail() {
  if (GameObject* trail = Particles_Tail.get_if_alive())
    if (auto* particles = trail->get_component<ParticleSystem>()) particles->stop();
}

void Drag_Assembling::for_each_own_slot(const std::function<void(GameObject&)>& act) const {
  GameObject* truck = Assembling_BarHandler::instance->chosen_truck();
  MainCollider_Assembling* fitting = MainCollider_Assembling::instance.get_if_alive();
  if (!truck || !fitting) return;
  // Array_Legnth_Count stays 0 until LateStart has read the truck, so no slot is touched before
  // then. The second bound keeps the index within the children the truck has now.
  for (int i = 0; i < fitting->Array_Legnth_Count && i < truck->child_count(); ++i)
    if (GameObject* slot = truck->child(i); slot && slot->name() == name()) act(*slot);
}

void Drag_Assembling::pick_sounds() { Assembling_BarHandler::instance->Tool_Pick_Sound->play(); }

void Drag_Assembling::pick_extras() {
  if (GameObject* trail = Particles_Tail.get_if_alive())
    if (auto* particles = trail->get_component<ParticleSystem>()) particles->play();
  Assembling_BarHandler::instance->Hand_Indication->set_active(false);
  cancel_invoke("Hand_Indication");
  for_each_own_slot([](GameObject& slot) {
    // The blink has no end of its own: it runs until tween::kill, either on release or in
    // fit_slot.
    gen1_steps::fade_picture(slot, kBlinkAlpha, 0.3).set_loops(-1, LoopType::Restart);
  });
  This_Collider = get_component<BoxCollider2D>();
}

void Drag_Assembling::dragged() {
  if (GameObject* trail = Particles_Tail.get_if_alive()) trail->transform().set_position(transform().position());
}

void Drag_Assembling::release_extras_before_scale() {
  stop_trail();
  Assembling_BarHandler::instance->Hand_Indication->set_active(true);
}

void Drag_Assembling::release_extras_after_position() {
  for_each_own_slot([](GameObject& slot) {
    // The kill must come first, or the running fade would write its own alpha over the 0 set here.
    tween::kill(slot);
    gen1_steps::set_picture_color(slot, {1, 1, 1, 0});
  });
  // A hint that is already pending is not queued a second time.
  if (!is_invoking("Hand_Indication")) invoke("Hand_Indication", kHintDelay);
  // Fitting comes last on purpose: fit_slot gives the slot full alpha, and the loop above would
  // hide it again if it ran afterwards.
  if (BoxCollider2D* own = This_Collider.get_if_alive())
    if (MainCollider_Assembling* fitting = MainCollider_Assembling::instance.get_if_alive()) fitting->fit(*own);
}
