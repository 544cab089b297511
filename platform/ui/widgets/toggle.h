#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/ui/widgets/selectable.h"
#include "platform/ui/widgets/ui_event.h"

namespace engine {

class ToggleGroup;

// An on/off switch. A click flips it when it takes input; a change runs on_value_changed with the new
// state. In a group, turning one on turns the others off, and unless the group allows switching off,
// the one that is on stays on.
class Toggle : public Selectable {
 public:
  [[nodiscard]] bool is_on() const { return is_on_; }
  void set_is_on(bool on) { set(on, true); }
  void set_is_on_without_notify(bool on) { set(on, false); }
  [[nodiscard]] UiEvent<bool>& on_value_changed() { return on_value_changed_; }

  [[nodiscard]] ToggleGroup* group() const { return group_.get_if_alive(); }
  void set_group(ToggleGroup* group);

  void on_pointer_click(const PointerEventData& event) override;
  bool click();  // a whole tap without the pointer path; false when refused

  void on_destroy() override;

 private:
  friend class ToggleGroup;
  void set(bool on, bool notify);
  bool flip();

  bool is_on_ = false;
  Ref<ToggleGroup> group_;
  UiEvent<bool> on_value_changed_;
};

// Keeps at most one of its toggles on (exactly one unless switching off is allowed).
class ToggleGroup : public Component {
 public:
  [[nodiscard]] bool allow_switch_off() const { return allow_switch_off_; }
  void set_allow_switch_off(bool on) { allow_switch_off_ = on; }

  [[nodiscard]] bool any_toggles_on() const;
  [[nodiscard]] std::vector<Toggle*> active_toggles() const;
  [[nodiscard]] std::vector<Toggle*> toggles() const;
  void set_all_toggles_off(bool notify = true);

  // When the group starts: with switching off refused and none on, the first toggle turns on; of
  // several on, the first stays on.
  void start() override;

 private:
  friend class Toggle;
  void add(Toggle& toggle);
  void remove(Toggle& toggle);
  void notify_toggle_on(Toggle& toggle, bool notify);

  bool allow_switch_off_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace engine
