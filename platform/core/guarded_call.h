#pragma once
#include <exception>
#include <string_view>
#include <utility>

namespace engine {

class Component;
class Engine;
class GameObject;

// Where an engine callback runs, for its error report: the component it belongs to (or else the
// object, or neither) and what the engine called ("update", a method name, "tween completion"...).
// The names are read only when the callback fails.
struct CallSite {
  const Component* component = nullptr;
  const GameObject* object = nullptr;
  std::string_view method;
};

// The engine's error rule, for every callback the engine makes into game code: an exception that
// escapes the callback fails that callback alone. It is logged with the object, the method and the
// scene, journaled as one "error" line and counted, and the caller goes on with the frame. Under the
// strict switch (as tests run) it is rethrown instead, so a test fails where the fault is.
class ErrorRule {
 public:
  [[nodiscard]] bool strict() const { return strict_; }
  void set_strict(bool on) { strict_ = on; }
  [[nodiscard]] int failures() const { return failures_; }

 private:
  friend void report_callback_failure(Engine& engine, const CallSite& site, std::exception_ptr error);
  bool strict_ = true;
  int failures_ = 0;
};

// Applies the rule to one failure: rethrows it when strict, else reports and counts it.
void report_callback_failure(Engine& engine, const CallSite& site, std::exception_ptr error);

// Runs one engine callback under the rule; false when it failed (and the failure was contained).
template <class Callback>
bool guarded_call(Engine& engine, const CallSite& site, Callback&& callback) {
  try {
    std::forward<Callback>(callback)();
    return true;
  } catch (...) {
    report_callback_failure(engine, site, std::current_exception());
    return false;
  }
}

}  // namespace engine
