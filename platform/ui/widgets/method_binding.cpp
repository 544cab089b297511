/*
 * Stores a call by name and runs it later on a behaviour or an object. The factories fill either
 * the behaviour or the object reference, and invoke() picks the argument, checks that the target
 * is alive and makes the call through guarded_call().
 */
#include "platform/ui/widgets/method_binding.h"

#include "platform/core/behaviour.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace engine {

MethodBinding MethodBinding::call(Behaviour& target, std::string method) {
  // The values follow the field order of the struct, so reordering the fields means changing every
  // factory.
  return {Ref<Behaviour>(target), nullptr, std::move(method), std::nullopt, false};
}

MethodBinding MethodBinding::call(Behaviour& target, std::string method, std::any argument) {
  return {Ref<Behaviour>(target), nullptr, std::move(method), std::move(argument), false};
}

MethodBinding MethodBinding::call_with_value(Behaviour& target, std::string method) {
  return {Ref<Behaviour>(target), nullptr, std::move(method), std::nullopt, true};
}

MethodBinding MethodBinding::message(GameObject& target, std::string method) {
  return {nullptr, Ref<GameObject>(target), std::move(method), std::nullopt, false};
}

MethodBinding MethodBinding::message(GameObject& target, std::string method, std::any argument) {
  return {nullptr, Ref<GameObject>(target), std::move(method), std::move(argument), false};
}

void MethodBinding::invoke(const std::any* event_value, const GameObject& source) const {
  // The event's value takes precedence over a stored argument, and is null when the event has
  // none, which leads to the call without an argument.
  const std::any* argument = pass_event_value ? event_value : (this->argument ? &*this->argument : nullptr);
  // This asks whether a behaviour was set, not whether it lives, so a destroyed one is logged
  // below instead of being treated as an object message.
  if (behaviour.unchecked()) {
    Behaviour* target = behaviour.get_if_alive();
    if (!target) {
      source.engine().log().error("The event of " + source.name() + " calls " + method +
                                  " on a behaviour that has been destroyed");
      return;
    }
    guarded_call(source.engine(), {target, nullptr, method}, [&] {
      if (argument) target->call_method(method, *argument);
      else target->call_method(method);
    });
    return;
  }
  GameObject* target = object.get_if_alive();
  if (!target) {
    source.engine().log().error("The event of " + source.name() + " sends " + method +
                                " to an object that has been destroyed");
    return;
  }
  guarded_call(source.engine(), {nullptr, target, method}, [&] {
    if (argument) target->send_message(method, *argument);
    else target->send_message(method);
  });
}

}  // namespace engine
