/*
 * Scripts reach the selection through these static forwards, which look up the current engine's
 * instance on each call.
 */
#include "platform/ui/widgets/ui_selection.h"

#include "platform/core/engine_system.h"

namespace engine {

GameObject* UiSelection::current_selected_game_object() { return current_system<UiSelection>().selected(); }
void UiSelection::set_selected_game_object(GameObject* object) { current_system<UiSelection>().select(object); }

}  // namespace engine
