#pragma once
#include "minigames/tools/scene_partners.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/event_trigger.h"

class DragDropManager;
class ObjectSettings;

// The pointer-event relay on a draggable item: a press and a release over the item reach its
// ObjectSettings, unless the item is travelling or the press is not a plain one (one finger on a phone,
// the left button with a mouse). Switching it off or destroying it makes the item undraggable.
class ObjectEvents : public engine::EventTrigger, public DragEventsPartner {
 public:
  engine::Ref<ObjectSettings> OS;
  engine::Ref<DragDropManager> DDM;

  void start() override;
  void on_pointer_down(const engine::PointerEventData& event) override;
  void on_pointer_up(const engine::PointerEventData& event) override;

 private:
  [[nodiscard]] ObjectSettings* relay_target(const engine::PointerEventData& event);
};
