/*
 * Decides whether a widget responds, asking the canvas groups anew on each call instead of caching
 * their answer.
 */
#include "platform/ui/widgets/selectable.h"

#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/ui_selection.h"

namespace engine {

bool Selectable::is_interactable() const { return interactable_ && CanvasGroup::interactable_for(game_object()); }

void Selectable::select_if_taking_input() {
  // A press on a widget that takes no input leaves the current selection as it was.
  if (takes_input()) system_of<UiSelection>(engine()).select(&game_object());
}

void Selectable::on_attached() { RectTransform::of(game_object()); }

void Selectable::on_pointer_down(const PointerEventData& /*event*/) { select_if_taking_input(); }

}  // namespace engine
