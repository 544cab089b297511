/*
 * Looks up the item and the manager once at start, then puts each press and each release through
 * the same test before calling PointerDown or PointerUp on the item. A press is passed on as
 * "User" with no panel name, so the item checks its UserControl flag.
 */
#include "minigames/dragdrop/ObjectEvents.h"

#include "minigames/dragdrop/DragDropManager.h"
#include "minigames/dragdrop/ObjectSettings.h"
#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "platform/ui/pointer_event_data.h"

using namespace engine;

void ObjectEvents::start() {
  OS = get_component<ObjectSettings>();
  DDM = Objects::find_object_of_type<DragDropManager>();
}

// The item when the press is a plain one and the item is not travelling; null otherwise.
ObjectSettings* ObjectEvents::relay_target(const PointerEventData& event) {
  ObjectSettings* item = OS.get_if_alive();
  const DragDropManager* manager = DDM.get_if_alive();
  // SmoothMove keeps OnReturning set while it moves an item, so an item in flight cannot be
  // grabbed.
  if (!item || !manager || item->OnReturning) return nullptr;
  if (manager->TargetPlatform == Platforms::Mobile) return Input::touch_count() == 1 ? item : nullptr;
  return event.pointer_id == PointerEventData::kMouseId ? item : nullptr;
}

void ObjectEvents::on_pointer_down(const PointerEventData& event) {
  if (ObjectSettings* item = relay_target(event)) item->PointerDown("User", "");
}

void ObjectEvents::on_pointer_up(const PointerEventData& event) {
  if (ObjectSettings* item = relay_target(event)) item->PointerUp();
}
