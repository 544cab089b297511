#pragma once
#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/ui_event.h"

namespace engine {

// A push button. A click (from the pointer event system, or click() for a programmatic tap) runs
// on_click when the button takes input (see Selectable); otherwise it is swallowed.
class Button : public Selectable {
 public:
  [[nodiscard]] UiEvent<>& on_click() { return on_click_; }
  [[nodiscard]] const UiEvent<>& on_click() const { return on_click_; }

  void on_pointer_click(const PointerEventData& event) override;
  // A whole tap without the pointer path: selects the button, then presses it. False when refused.
  bool click();

 private:
  bool press();

  UiEvent<> on_click_;
};

}  // namespace engine
