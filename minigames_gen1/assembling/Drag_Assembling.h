#pragma once
#include <functional>

#include "minigames_gen1/DragHandle.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"
#include "platform/physics/shape_colliders_2d.h"

// A part offered in the bar of the first-generation assembling scene. Held, it trails sparkles and
// its slot on the truck blinks; let go anywhere, it is fitted when it belongs to the truck, or returns.
class Drag_Assembling : public DragHandle {
 public:
  static inline engine::Ref<Drag_Assembling> instance;
  static constexpr DragHandleStyle kStyle{100, 80, {-150, -50}, true};
  static constexpr double kHintDelay = 3;

  engine::Ref<engine::GameObject> Particles_Tail;  // "Particle_Trail", looked up when the part starts
  engine::Ref<engine::BoxCollider2D> This_Collider;

  Drag_Assembling();
  void Hand_Indication();
  void stop_trail();

 protected:
  void register_instance() override { instance = this; }
  void started() override;
  void pick_sounds() override;
  void pick_extras() override;
  void dragged() override;
  void release_extras_before_scale() override;
  void release_extras_after_position() override;

 private:
  // Each slot of the chosen truck that this part fits.
  void for_each_own_slot(const std::function<void(engine::GameObject&)>& act) const;
};
