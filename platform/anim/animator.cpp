/*
 * Plays the states of a controller on an object: each `advance` moves the time on, sends the
 * events that were passed and then takes at most one transition. Every change of state goes
 * through `enter`, which counts entries, so that code which has just run an event can tell whether
 * the handler changed the state. Parameters are copies of the controller's defaults and are
 * rebuilt by `rebind` when the controller is set or the component is enabled.
 */
#include "platform/anim/animator.h"

#include <cmath>

#include "platform/anim/animation_systems.h"
#include "platform/anim/animator_system.h"
#include "platform/core/engine.h"

namespace engine {
namespace {
constexpr double kEpsilon = FrameClock::kEpsilon;

// The start is normally excluded because the previous step already included it as its end. An
// event at 0.5 fires in the step 0.4 to 0.5 and not again in 0.5 to 0.6; only a freshly entered
// state includes its start, so that an event at 0 is sent.
bool passes(double t, double from, double to, bool inclusive_from) {
  const bool after_from = inclusive_from ? t + kEpsilon >= from : t > from + kEpsilon;
  return after_from && t <= to + kEpsilon;
}
}  // namespace

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  rebind();
}

const AnimatorState* Animator::state() const {
  if (!controller_ || state_ < 0 || state_ >= static_cast<int>(controller_->states.size())) return nullptr;
  return &controller_->states[static_cast<std::size_t>(state_)];
}

std::string_view Animator::current_state() const {
  const AnimatorState* s = state();
  return s ? std::string_view(s->name) : std::string_view();
}

double Animator::normalized_time() const {
  const AnimatorState* s = state();
  // The time is not wrapped, so a looping state of 2 s reads 2.5 after 5 s. A state without length
  // reads 0.
  return s && s->length > 0 ? time_ / s->length : 0;
}

void Animator::play(std::string_view name) {
  const int index = controller_ ? controller_->state_index(name) : -1;
  if (index < 0) {
    engine().log().warning("Animator of " + this->name() + ": state '" + std::string(name) + "' could not be found");
    return;
  }
  // Asking for the state that is already playing changes nothing here, while the overload with a
  // start time always enters it anew.
  if (index != state_) enter(index, 0);
}

void Animator::play(std::string_view name, double normalized) {
  const int index = controller_ ? controller_->state_index(name) : -1;
  if (index < 0) {
    engine().log().warning("Animator of " + this->name() + ": state '" + std::string(name) + "' could not be found");
    return;
  }
  enter(index, normalized * controller_->states[static_cast<std::size_t>(index)].length);
}

// The duration is ignored: the new state starts at once from its beginning, even if it is the
// current one.
void Animator::cross_fade(std::string_view name, double /*duration*/) { play(name, 0); }

void Animator::rebind() {
  parameters_.clear();
  if (!controller_) {
    state_ = -1;
    return;
  }
  // Each entry points into the controller's own parameter list, so the entries must be rebuilt
  // whenever the controller changes.
  for (const AnimatorParameter& p : controller_->parameters) parameters_.push_back({&p, p.default_value});
  const int index = controller_->default_state_index();
  if (index >= 0) enter(index, 0);
  else state_ = -1;
}

void Animator::enter(int index, double time) {
  state_ = index;
  time_ = time;
  fresh_ = true;
  ++entries_;
  entered_frame_ = engine().clock().frame_count();
}

Animator::Parameter* Animator::parameter(std::string_view name, AnimatorParameterType type) {
  // Name and type must both match; `set_bool` on a trigger therefore only logs the warning.
  for (Parameter& p : parameters_)
    if (p.definition->name == name && p.definition->type == type) return &p;
  engine().log().warning("Animator of " + this->name() + ": parameter '" + std::string(name) + "' does not exist");
  return nullptr;
}

void Animator::set_bool(std::string_view name, bool value) {
  if (Parameter* p = parameter(name, AnimatorParameterType::Bool)) p->value = value;
}

bool Animator::get_bool(std::string_view name) const {
  for (const Parameter& p : parameters_)
    if (p.definition->name == name && p.definition->type == AnimatorParameterType::Bool) return p.value;
  return false;
}

void Animator::set_trigger(std::string_view name) {
  if (Parameter* p = parameter(name, AnimatorParameterType::Trigger)) p->value = true;
}

void Animator::reset_trigger(std::string_view name) {
  if (Parameter* p = parameter(name, AnimatorParameterType::Trigger)) p->value = false;
}

void Animator::advance(double dt) {
  const AnimatorState* s = state();
  // A state entered during this frame stays at its start time until the next frame.
  if (!s || entered_frame_ == engine().clock().frame_count()) return;
  const double before = time_;
  time_ += dt * speed * s->speed;
  const bool inclusive = fresh_;
  // Cleared before the events are sent, because a handler may enter a state and set it again for
  // that state's first step.
  fresh_ = false;
  const unsigned entry = entries_;
  fire_events(before, time_, inclusive);
  if (entries_ == entry && is_active_and_enabled()) take_transition();
}

void Animator::fire_events(double from, double to, bool inclusive_from) {
  const std::shared_ptr<const AnimatorController> keep = controller_;  // an event may swap the controller
  const AnimatorState& s = *state();
  if (s.events.empty() || s.length <= 0) return;
  const unsigned entry = entries_;
  const long first_loop = s.loop ? static_cast<long>(std::floor(from / s.length)) : 0;
  // The tolerance matches the one in `passes`. If a step ends a hair before a loop boundary, an
  // event at time 0 of the next loop has to be sent now, as the next step would exclude it.
  const long last_loop = s.loop ? static_cast<long>(std::floor((to + kEpsilon) / s.length)) : 0;
  for (long loop = first_loop; loop <= last_loop; ++loop) {
    for (const AnimationEvent& e : s.events) {
      // With a length of 2 s, a step from 1.9 to 4.1 looks at loops 0 to 2, and an event at 0.05
      // is sent twice, at 2.05 and 4.05.
      const double at = loop * s.length + e.time;
      if (!passes(at, from, to, inclusive_from) || e.time > s.length + kEpsilon) continue;
      guarded_call(engine(), {nullptr, &game_object(), e.method}, [&] {
        if (e.argument) game_object().send_message(e.method, *e.argument);
        else game_object().send_message(e.method);
      });
      // Comparing entry counts also notices a handler that entered the same state again; the rest
      // of the old step's events are then dropped.
      if (entries_ != entry || !is_active_and_enabled()) return;
    }
  }
}

bool Animator::conditions_hold(const AnimatorTransition& transition) const {
  for (const AnimatorCondition& c : transition.conditions) {
    const Parameter* found = nullptr;
    for (const Parameter& p : parameters_)
      if (p.definition->name == c.parameter) found = &p;
    // An unknown parameter blocks the transition, whereas an empty condition list lets it through.
    if (!found) return false;
    if (found->value != (c.mode == AnimatorCondition::Mode::If)) return false;
  }
  return true;
}

bool Animator::take_transition() {
  const std::string_view current = current_state();
  // The first match in table order wins. An empty `from` means any state except the target itself,
  // and an exit time of 0.9 in a state of 2 s is reached at 1.8 s.
  for (const AnimatorTransition& tr : controller_->transitions) {
    const bool from_any = tr.from.empty();
    if (!from_any && tr.from != current) continue;
    if (from_any && tr.to == current) continue;
    if (tr.exit_time && normalized_time() + kEpsilon < *tr.exit_time) continue;
    if (!conditions_hold(tr)) continue;
    const int target = controller_->state_index(tr.to);
    if (target < 0) {
      engine().log().error("Animator of " + name() + ": transition to unknown state '" + tr.to + "'");
      continue;
    }
    // A trigger is used up only by a transition that is really taken; until then it stays set over
    // any number of frames.
    for (const AnimatorCondition& c : tr.conditions)
      for (Parameter& p : parameters_)
        if (p.definition->name == c.parameter && p.definition->type == AnimatorParameterType::Trigger) p.value = false;
    enter(target, 0);
    return true;
  }
  return false;
}

void Animator::on_enable() {
  animator_system(engine()).add(*this);
  // Enabling always starts over, with default parameters and the default state.
  rebind();
}

void Animator::on_disable() { animator_system(engine()).remove(*this); }

}  // namespace engine
