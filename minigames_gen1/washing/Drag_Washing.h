#pragma once
#include "minigames_gen1/DragHandle.h"
#include "platform/core/ref.h"

// The water and shampoo handles of the first-generation washing scene. Picked up, they spray; let go,
// they return with the wrong sound and the call to wash plays again.
class Drag_Washing : public DragHandle {
 public:
  static inline engine::Ref<Drag_Washing> instance;
  static constexpr DragHandleStyle kStyle{100, 10, {0, -100}, true};

  Drag_Washing();
  void Time_To_Wash_Sound();

 protected:
  void register_instance() override { instance = this; }
  void pick_sounds() override;
  void pick_extras() override;
  void release_extras_before_scale() override;
  void release_extras_after_position() override;
};
