#pragma once
#include "platform/core/engine_system.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace engine {

// The event system's current selected object: the button, slider or toggle last pressed. Held per
// engine; reads null once that object is destroyed.
class UiSelection : public EngineSystem {
 public:
  explicit UiSelection(Engine& /*engine*/) {}

  [[nodiscard]] GameObject* selected() const { return selected_.get_if_alive(); }
  void select(GameObject* object) { selected_ = object; }

  // As the game's scripts reach it, through the current engine.
  [[nodiscard]] static GameObject* current_selected_game_object();
  static void set_selected_game_object(GameObject* object);

 private:
  Ref<GameObject> selected_;
};

}  // namespace engine
