#pragma once
#include "platform/core/behaviour.h"
#include "platform/ui/widgets/ui_event.h"

namespace engine {

// Runs the scene data's bindings when a pointer goes down on its object and when it comes up again
// (wherever the pointer is then): what a pedal or a hold button needs.
class EventTrigger : public Behaviour {
 public:
  [[nodiscard]] UiEvent<>& pointer_down() { return pointer_down_; }
  [[nodiscard]] UiEvent<>& pointer_up() { return pointer_up_; }

  void on_pointer_down(const PointerEventData& /*event*/) override { pointer_down_.invoke(game_object()); }
  void on_pointer_up(const PointerEventData& /*event*/) override { pointer_up_.invoke(game_object()); }

 private:
  UiEvent<> pointer_down_;
  UiEvent<> pointer_up_;
};

}  // namespace engine
