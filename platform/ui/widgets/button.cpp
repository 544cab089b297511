/*
 * Pointer and programmatic clicks meet in press(), which checks takes_input() only after click()
 * has tried to select.
 */
#include "platform/ui/widgets/button.h"

namespace engine {

bool Button::press() {
  if (!takes_input()) return false;
  on_click_.invoke(game_object());
  return true;
}

void Button::on_pointer_click(const PointerEventData& /*event*/) { press(); }

bool Button::click() {
  select_if_taking_input();
  return press();
}

}  // namespace engine
