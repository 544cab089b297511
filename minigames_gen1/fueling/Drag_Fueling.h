#pragma once
#include "minigames_gen1/DragHandle.h"
#include "platform/core/ref.h"

// The nozzle's handle in the first-generation fueling scene: it tilts while held and returns with the
// wrong sound when let go anywhere but on the lid.
class Drag_Fueling : public DragHandle {
 public:
  static inline engine::Ref<Drag_Fueling> instance;
  static constexpr DragHandleStyle kStyle{75, 10, {0, -100}, false};

  Drag_Fueling() : DragHandle(kStyle) {}

 protected:
  void register_instance() override { instance = this; }
  void pick_sounds() override;
  void pick_extras() override;
  void release_extras_before_scale() override;
};
