/*
 * Switches toggles on and off and keeps those in a group exclusive. A toggle changes its own state
 * first, then has its group turn the others off, so their listeners run before its own. The group
 * holds references and skips toggles that are no longer alive.
 */
#include "platform/ui/widgets/toggle.h"

#include <algorithm>

namespace engine {

void Toggle::set_group(ToggleGroup* group) {
  if (ToggleGroup* old = group_.get_if_alive()) old->remove(*this);
  group_ = group;
  if (!group) return;
  group->add(*this);
  // A toggle that joins while on wins over the one already on. Its own event does not run, as its
  // state has not changed.
  if (is_on_) group->notify_toggle_on(*this, true);
}

void Toggle::set(bool on, bool notify) {
  if (on == is_on_) return;
  is_on_ = on;
  ToggleGroup* g = group_.get_if_alive();
  // is_on_ must already hold the new state, because any_toggles_on() counts this toggle too.
  // Turning off the only one on is undone here, and the final check then sees no change and runs
  // no event.
  if (g && g->is_active_and_enabled() && is_active_and_enabled() &&
      (is_on_ || (!g->any_toggles_on() && !g->allow_switch_off_))) {
    is_on_ = true;  // a group that refuses switching off keeps its last toggle on
    g->notify_toggle_on(*this, notify);
  }
  if (notify && is_on_ == on) on_value_changed_.invoke(game_object(), is_on_);
}

bool Toggle::flip() {
  if (!takes_input()) return false;
  set_is_on(!is_on_);
  return true;
}

void Toggle::on_pointer_click(const PointerEventData& /*event*/) { flip(); }

bool Toggle::click() {
  select_if_taking_input();
  return flip();
}

void Toggle::on_destroy() {
  if (ToggleGroup* g = group_.get_if_alive()) g->remove(*this);
}

void ToggleGroup::add(Toggle& toggle) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& t) { return t.unchecked() == &toggle; }))
    toggles_.emplace_back(toggle);
}

void ToggleGroup::remove(Toggle& toggle) {
  // Matches by address without the alive check, so removal does not depend on whether a toggle
  // being destroyed still counts as alive.
  std::erase_if(toggles_, [&](const Ref<Toggle>& t) { return t.unchecked() == &toggle; });
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (Toggle* live = t.get_if_alive()) out.push_back(live);
  return out;
}

std::vector<Toggle*> ToggleGroup::active_toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->is_on()) out.push_back(t);
  return out;
}

bool ToggleGroup::any_toggles_on() const { return !active_toggles().empty(); }

void ToggleGroup::notify_toggle_on(Toggle& toggle, bool notify) {
  // toggles() returns a fresh list, so a listener that changes the group's membership does not
  // disturb this loop.
  for (Toggle* other : toggles()) {
    if (other == &toggle || !other->is_on_) continue;
    other->is_on_ = false;
    if (notify) other->on_value_changed_.invoke(other->game_object(), false);
  }
}

void ToggleGroup::set_all_toggles_off(bool notify) {
  const bool allowed = allow_switch_off_;
  // Allowed for the duration of the loop; otherwise set() would refuse to turn off the last one.
  allow_switch_off_ = true;
  for (Toggle* t : toggles()) t->set(false, notify);
  allow_switch_off_ = allowed;
}

void ToggleGroup::start() {
  const auto on = active_toggles();
  if (on.empty()) {
    if (!allow_switch_off_ && !toggles().empty()) toggles().front()->set_is_on(true);
    return;
  }
  // The first stays on, so the group accepts turning off the rest.
  for (std::size_t i = 1; i < on.size(); ++i) on[i]->set_is_on(false);
}

}  // namespace engine
