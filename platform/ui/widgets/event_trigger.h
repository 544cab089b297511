#pragma once
#include <map>

#include "platform/core/behaviour.h"
#include "platform/ui/widgets/ui_event.h"

namespace engine {

// Calls that scene data binds to pointer events of an object without a widget of its own for them: a
// pedal or a hold button (down, and up again wherever the pointer is then), a scroll view's drag start
// and end. An event with no calls bound is not taken, so it goes on to the parent as usual.
class EventTrigger : public Behaviour {
 public:
  enum class Type { PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

  [[nodiscard]] UiEvent<>& on(Type type) { return entries_[type]; }
  [[nodiscard]] UiEvent<>& pointer_down() { return on(Type::PointerDown); }
  [[nodiscard]] UiEvent<>& pointer_up() { return on(Type::PointerUp); }

  void on_pointer_down(const PointerEventData& event) override;
  void on_pointer_up(const PointerEventData& event) override;
  void on_pointer_click(const PointerEventData& event) override;
  void on_begin_drag(const PointerEventData& event) override;
  void on_drag(const PointerEventData& event) override;
  void on_end_drag(const PointerEventData& event) override;

 private:
  // Runs the bound calls; false when the event has none.
  bool fire(Type type);

  std::map<Type, UiEvent<>> entries_;
};

}  // namespace engine
