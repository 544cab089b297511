#pragma once
#include "platform/core/behaviour.h"

namespace engine {

// Base of the widgets that take input (button, slider, toggle). A widget takes input when it is
// interactable, enabled, its object active, and every canvas group above it is interactable. Pressing
// one makes it the event system's selected object.
class Selectable : public Behaviour {
 public:
  [[nodiscard]] bool interactable() const { return interactable_; }
  void set_interactable(bool on) { interactable_ = on; }
  // Interactable, and no canvas group above says otherwise.
  [[nodiscard]] bool is_interactable() const;
  [[nodiscard]] bool takes_input() const { return is_interactable() && is_active_and_enabled(); }

  void on_pointer_down(const PointerEventData& event) override;
  void on_attached() override;  // adds the object's RectTransform when it has none

 protected:
  void select_if_taking_input();

 private:
  bool interactable_ = true;
};

}  // namespace engine
