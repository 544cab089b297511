/*
 * Decides whether a part belongs to the chosen truck and places it. Both the trigger contact and
 * the release in Drag_Assembling end in fit(), which checks the part's name, shows the matching
 * slots, destroys the part's bar slot and brings the next waiting one forward. When a placed
 * slot's scale tween ends and the bar has no children left, the truck is sent off.
 */
#include "minigames_gen1/assembling/MainCollider_Assembling.h"

#include <algorithm>

#include "minigames_gen1/assembling/Assembling_BarHandler.h"
#include "minigames_gen1/assembling/Drag_Assembling.h"
#include "minigames_gen1/scene_steps.h"
#include "platform/anim/tween.h"
#include "platform/core/facades.h"
#include "platform/physics/collider_2d.h"

using namespace engine;
using namespace gen1_steps;

namespace {
constexpr int kPlacedVibrationMs = 80;
constexpr std::size_t kOffered = 3;  // the bar's first slots are offered; the next waits at this index
}  // namespace

MainCollider_Assembling::MainCollider_Assembling() { EXPOSE_METHODS(&MainCollider_Assembling::LateStart); }

void MainCollider_Assembling::start() {
  instance = this;
  Truck_Number = Assembling_BarHandler::instance->chosen_truck_index();
  // Until LateStart has run the name list is empty, so fit() turns every part away.
  invoke("LateStart", 1);
}

void MainCollider_Assembling::LateStart() {
  GameObject* truck = Assembling_BarHandler::instance->chosen_truck();
  if (!truck || truck->child_count() == 0) return;
  Array_Legnth_Count = truck->child_count();
  for (GameObject* slot : truck->children()) Parts_Names_Array.push_back(slot->name());
}

void MainCollider_Assembling::on_trigger_enter_2d(Collider2D& other) { fit(other); }

void MainCollider_Assembling::fit(Collider2D& part_collider) {
  GameObject& part = part_collider.game_object();
  const auto& names = Parts_Names_Array;
  if (std::find(names.begin(), names.end(), part.name()) == names.end()) return;
  // A fitted part goes with its slot at the end of the frame: a release or a second contact in the
  // same frame fits it no more.
  if (part.destroy_pending()) return;
  Assembling_BarHandler& assembling = *Assembling_BarHandler::instance;
  // A trigger contact can fit a part that is still held, so the trail is stopped here as well as
  // on release.
  if (Drag_Assembling* held = Drag_Assembling::instance.get_if_alive()) held->stop_trail();
  assembling.Part_Placed_Sound->play();
  Application::vibrate(kPlacedVibrationMs);
  GameObject* bar = assembling.chosen_bar();
  GameObject* truck = assembling.chosen_truck();
  if (truck) {
    const int count = std::min(Array_Legnth_Count, truck->child_count());
    for (int i = 0; i < count; ++i)
      if (GameObject* slot = truck->child(i); slot && slot->name() == part.name()) fit_slot(*slot, bar);
  }
  GameObject* freed = part.parent();
  if (!freed) return;
  Objects::destroy(*freed);  // gone at the end of the frame: still a child of the bar below
  // The count still includes the freed slot: with 4 children one is waiting at index 3 and slides
  // in, with 3 or fewer none is waiting.
  if (truck && bar && bar->child_count() > static_cast<int>(kOffered)) slide_next_part_in(*bar, *freed);
}

void MainCollider_Assembling::fit_slot(GameObject& slot, GameObject* bar) {
  const Ref<ParticleSystem>& sparkles = RandomRange::range(0, 2) == 0 ? Tool_Placed_Particles_01 : Tool_Placed_Particles_02;
  GameObject& sparkle = sparkles->game_object();
  sparkle.set_active(true);
  // The particle object itself moves to the slot, and its local position is then zeroed so that it
  // plays at the slot's centre.
  sparkle.set_parent(&slot, false);
  sparkle.transform().set_local_position({0, 0, 0});
  sparkles->play();
  tween::kill(slot);  // the blink of the slot's picture
  set_picture_color(slot, {1, 1, 1, 1});
  // The slot starts at 0.7 and settles to 0.5, which gives the placed part a short pop.
  slot.transform().set_local_scale({0.7f, 0.7f, 0.5f});
  Ref<GameObject> bar_ref = bar;
  tween::scale(slot.transform(), Vec3{0.5f, 0.5f, 0.5f}, 0.5).on_complete([bar_ref] {
    // Counted when the tween ends and not at once, because the freed bar slot remains a child
    // until its frame is over. An empty bar here means the last part was placed.
    if (bar_ref && bar_ref->child_count() == 0)
      if (Assembling_BarHandler* live = Assembling_BarHandler::instance.get_if_alive()) live->Move_Truck_Out();
  });
}

void MainCollider_Assembling::slide_next_part_in(GameObject& bar, const GameObject& freed) {
  // The caller has checked that this child exists. Once the freed slot is gone, later children
  // move down by one, so the next waiting slot is again found at index 3.
  GameObject& waiting = *bar.child(static_cast<int>(kOffered));
  Transform& t = waiting.transform();
  // Read before the scale is zeroed, as it is the size the slot grows back to.
  const Vec3 scale = t.local_scale();
  t.set_local_scale({0, 0, 0});
  t.set_local_position({0, freed.transform().local_position().y, 0});
  tween::scale(t, scale, 0.5);
  // The part gets this drag handle as its slot takes over the freed place.
  if (GameObject* part = waiting.child(0)) part->add_component<Drag_Assembling>();
}
