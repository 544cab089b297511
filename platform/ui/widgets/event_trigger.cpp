/*
 * Each pointer handler first offers its event to fire(), which invokes the entry for that type,
 * and falls back to the Behaviour handler when there is none.
 */
#include "platform/ui/widgets/event_trigger.h"

namespace engine {

bool EventTrigger::fire(Type type) {
  // Looking up with find() adds nothing; operator[] would create an empty entry and make later
  // events count as taken.
  auto it = entries_.find(type);
  if (it == entries_.end()) return false;
  it->second.invoke(game_object());
  return true;
}

void EventTrigger::on_pointer_down(const PointerEventData& event) {
  if (!fire(Type::PointerDown)) Behaviour::on_pointer_down(event);
}
void EventTrigger::on_pointer_up(const PointerEventData& event) {
  if (!fire(Type::PointerUp)) Behaviour::on_pointer_up(event);
}
void EventTrigger::on_pointer_click(const PointerEventData& event) {
  if (!fire(Type::PointerClick)) Behaviour::on_pointer_click(event);
}
void EventTrigger::on_begin_drag(const PointerEventData& event) {
  if (!fire(Type::BeginDrag)) Behaviour::on_begin_drag(event);
}
void EventTrigger::on_drag(const PointerEventData& event) {
  if (!fire(Type::Drag)) Behaviour::on_drag(event);
}
void EventTrigger::on_end_drag(const PointerEventData& event) {
  if (!fire(Type::EndDrag)) Behaviour::on_end_drag(event);
}

}  // namespace engine
