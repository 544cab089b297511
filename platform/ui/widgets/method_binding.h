#pragma once
#include <any>
#include <optional>
#include <string>

#include "platform/core/ref.h"

namespace engine {

class Behaviour;
class GameObject;

// A call by method name that scene data attaches to a widget event (a button's click, a slider's
// change): on one behaviour, or as a message to every behaviour of an object. The argument is fixed in
// the scene data, or the event's own value (a slider's new value), or none.
struct MethodBinding {
  Ref<Behaviour> behaviour;   // set: call_method on it
  Ref<GameObject> object;     // set (and no behaviour): send_message to it
  std::string method;
  std::optional<std::any> argument;
  bool pass_event_value = false;

  static MethodBinding call(Behaviour& target, std::string method);
  static MethodBinding call(Behaviour& target, std::string method, std::any argument);
  static MethodBinding call_with_value(Behaviour& target, std::string method);
  static MethodBinding message(GameObject& target, std::string method);
  static MethodBinding message(GameObject& target, std::string method, std::any argument);

  // Runs the call; event_value is the event's value when it has one. A target that has been destroyed
  // logs an error through the given object's engine and nothing runs.
  void invoke(const std::any* event_value, const GameObject& source) const;
};

}  // namespace engine
