#include "platform/ui/widgets/ui_selection.h"

#include "platform/core/engine.h"

namespace engine {

GameObject* UiSelection::current_selected_game_object() { return Engine::current().system<UiSelection>().selected(); }
void UiSelection::set_selected_game_object(GameObject* object) { Engine::current().system<UiSelection>().select(object); }

}  // namespace engine
