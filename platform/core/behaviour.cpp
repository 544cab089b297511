/*
 * Lets a behaviour's methods be called by registered name, at once or after a delay, and ties its
 * coroutines to it. Names are looked up in a table made on first need, while delayed calls and
 * routines are kept by the engine's timers and routine runner, which receive this behaviour as
 * their owner. A method must therefore be registered before it is called or scheduled by name.
 */
#include "platform/core/behaviour.h"

#include "platform/core/engine.h"

namespace engine {

// The engine cancels the calls of what it destroys; this covers a behaviour freed any other way.
Behaviour::~Behaviour() {
  if (named_ && !named_->timer_slots.empty()) engine().timers().cancel_all(*this);
}

// Creates the table on first use; lookups test the pointer instead, so asking for a name never
// allocates one.
Behaviour::Named& Behaviour::named() {
  if (!named_) named_ = std::make_unique<Named>();
  return *named_;
}

// Returns the whole map entry so that a caller can use the stored key as well as the function.
// Null means no table or no such name.
const std::map<std::string, Behaviour::Method, std::less<>>::value_type* Behaviour::find_method(
    std::string_view method) const {
  if (!named_) return nullptr;
  auto it = named_->methods.find(method);
  return it == named_->methods.end() ? nullptr : &*it;
}

bool Behaviour::has_method(std::string_view method) const { return find_method(method) != nullptr; }

// True means that a method was found and run, not that it accepted the argument. A null argument
// stands for a call without one.
bool Behaviour::dispatch(std::string_view method, const std::any* argument) {
  const auto* found = find_method(method);
  if (!found) {
    engine().log().error("Method " + readable_type_name(typeid(*this).name()) + "." + std::string(method) +
                         " couldn't be called: no method of that name (" + name() + ")");
    return false;
  }
  const Method fn = found->second;  // a copy: the call may register or replace methods
  fn(argument);
  return true;
}

bool Behaviour::call_method(std::string_view method) { return dispatch(method, nullptr); }

// The argument lives in this call's parameter, so the pointer handed on is valid only until the
// method returns.
bool Behaviour::call_method(std::string_view method, std::any argument) { return dispatch(method, &argument); }

void Behaviour::report_bad_argument(std::string_view method, const char* expected) const {
  engine().log().error("Method " + std::string(method) + " of " + name() + " takes one argument of type " +
                       readable_type_name(expected));
}

void Behaviour::invoke(std::string_view method, double delay) { invoke_repeating(method, delay, -1); }

void Behaviour::invoke_repeating(std::string_view method, double delay, double repeat_rate) {
  // The name is checked when scheduling, so an unknown one is reported here rather than when the
  // call falls due.
  const auto* registered = find_method(method);
  if (!registered) {
    engine().log().error("Trying to Invoke method: " + readable_type_name(typeid(*this).name()) + "." +
                         std::string(method) + " couldn't be called.");
    return;
  }
  Engine& e = engine();
  // Passes the key held by the map, since the caller's view may refer to a temporary string. A
  // negative delay counts as zero: at time 12, a delay of -3 gives 12.
  e.timers().schedule(*this, registered->first, e.clock().time() + std::max(0.0, delay), repeat_rate);
}

void Behaviour::cancel_invoke() { engine().timers().cancel_all(*this); }

void Behaviour::cancel_invoke(std::string_view method) { engine().timers().cancel(*this, method); }

bool Behaviour::is_invoking() const { return engine().timers().pending_any(*this); }

bool Behaviour::is_invoking(std::string_view method) const { return engine().timers().pending(*this, method); }

RoutineHandle Behaviour::start_routine(Routine routine) {
  if (!game_object().active_in_hierarchy()) {
    engine().log().error("Coroutine couldn't be started because the game object '" + name() + "' is inactive!");
    return {};
  }
  return engine().routines().start(*this, std::move(routine));
}

RoutineHandle Behaviour::start_routine(std::string_view method) {
  RoutineRunner& runner = engine().routines();
  // The named method starts the routine itself, so the count taken before the call shows whether
  // it did: 7 before and 7 after yields an empty handle. If it starts several, the handle is the
  // runner's last started one.
  const std::size_t before = runner.started_count();
  if (!call_method(method) || runner.started_count() == before) return {};
  return runner.last_started();
}

void Behaviour::stop_routine(RoutineHandle handle) { engine().routines().stop(handle); }

bool Behaviour::routine_running(RoutineHandle handle) const { return engine().routines().running(handle); }

void Behaviour::stop_all_routines() { engine().routines().stop_all(*this); }

// These defaults only record that the event was not handled. An override that doesn't call its
// base version leaves the flag alone, which tells the two cases apart; nothing in these handlers
// resets it.
void Behaviour::on_pointer_down(const PointerEventData&) { pointer_event_declined_ = true; }
void Behaviour::on_pointer_up(const PointerEventData&) { pointer_event_declined_ = true; }
void Behaviour::on_pointer_click(const PointerEventData&) { pointer_event_declined_ = true; }
void Behaviour::on_begin_drag(const PointerEventData&) { pointer_event_declined_ = true; }
void Behaviour::on_drag(const PointerEventData&) { pointer_event_declined_ = true; }
void Behaviour::on_end_drag(const PointerEventData&) { pointer_event_declined_ = true; }

}  // namespace engine
