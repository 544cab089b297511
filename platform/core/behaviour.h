#pragma once
#include <any>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <map>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/routine.h"
#include "platform/core/spelled_names.h"

// Exposes each method under its own name: EXPOSE_METHODS(&Menu::Show_Panel, &Menu::Hide_Panel) in a
// behaviour's constructor is expose("Show_Panel", &Menu::Show_Panel) and expose("Hide_Panel", ...).
#define EXPOSE_METHODS(...) expose_methods(#__VA_ARGS__, __VA_ARGS__)

namespace engine {

class Collider2D;
struct Collision2D;
struct PointerEventData;

// Base of the game's scripts. Adds what scripts do beyond the lifecycle: methods callable by name
// (delayed and repeating calls, messages, button and animation-event bindings), routines, and the
// contact and pointer notifications.
class Behaviour : public Component {
 public:
  ~Behaviour() override;
  [[nodiscard]] Behaviour* as_behaviour() final { return this; }

  // Calls by name. An unknown name logs an error and does nothing; the result says whether it ran.
  bool call_method(std::string_view method);
  bool call_method(std::string_view method, std::any argument);
  [[nodiscard]] bool has_method(std::string_view method) const;

  // Delayed and repeating calls on the scaled clock.
  void invoke(std::string_view method, double delay);
  void invoke_repeating(std::string_view method, double delay, double repeat_rate);
  void cancel_invoke();
  void cancel_invoke(std::string_view method);
  [[nodiscard]] bool is_invoking() const;
  [[nodiscard]] bool is_invoking(std::string_view method) const;

  // Routines. Starting one on an inactive object is refused with an error, as the engine does.
  RoutineHandle start_routine(Routine routine);
  RoutineHandle start_routine(std::string_view method);  // a routine exposed by name
  void stop_routine(RoutineHandle handle);
  [[nodiscard]] bool routine_running(RoutineHandle handle) const;
  void stop_all_routines();

  // Physics notifications (delivered by the physics world after each step).
  virtual void on_trigger_enter_2d(Collider2D& /*other*/) {}
  virtual void on_trigger_stay_2d(Collider2D& /*other*/) {}
  virtual void on_trigger_exit_2d(Collider2D& /*other*/) {}
  virtual void on_collision_enter_2d(const Collision2D& /*collision*/) {}
  virtual void on_collision_stay_2d(const Collision2D& /*collision*/) {}
  virtual void on_collision_exit_2d(const Collision2D& /*collision*/) {}

  // Mouse notifications on the object's own 2D collider.
  virtual void on_mouse_down() {}
  virtual void on_mouse_drag() {}
  virtual void on_mouse_up() {}
  virtual void on_mouse_up_as_button() {}

  // Pointer events from the event system (UI elements and colliders alike). A behaviour takes an
  // event by overriding its method; these defaults mark it as not taken, and the event system then
  // offers it to the parent object (so an override that calls them passes the event on).
  virtual void on_pointer_down(const PointerEventData& event);
  virtual void on_pointer_up(const PointerEventData& event);
  virtual void on_pointer_click(const PointerEventData& event);
  virtual void on_begin_drag(const PointerEventData& event);
  virtual void on_drag(const PointerEventData& event);
  virtual void on_end_drag(const PointerEventData& event);

 protected:
  // Registers a method for calls by name: expose("Show_Panel", &Menu::Show_Panel).
  template <class C>
  void expose(std::string name, void (C::*method)());
  template <class C, class A>
  void expose(std::string name, void (C::*method)(A));
  template <class C>
  void expose(std::string name, Routine (C::*method)());
  // The methods under the names `spelled` gives them (see EXPOSE_METHODS).
  template <class... Methods>
  void expose_methods(std::string_view spelled, Methods... methods) {
    std::vector<std::string> names = spelled_names(spelled);
    if (names.size() != sizeof...(methods)) throw std::invalid_argument("names do not match the methods");
    std::size_t i = 0;
    (expose(std::move(names[i++]), methods), ...);
  }
  // Any callable, for methods a behaviour gets from a helper class it also derives from.
  void expose(std::string name, std::function<void()> call) {
    named().methods[std::move(name)] = [call = std::move(call)](const std::any*) { call(); };
  }

 private:
  friend class Engine;
  friend class EventSystem;
  friend class TimerQueue;
  using Method = std::function<void(const std::any*)>;

  bool dispatch(std::string_view method, const std::any* argument);
  void report_bad_argument(std::string_view method, const char* expected) const;
  template <class V>
  static std::optional<V> convert_argument(const std::any& argument);

  // What calls by name need, kept out of line: the passes over behaviours each frame never read it,
  // and a small behaviour sits in fewer cache lines.
  struct Named {
    std::map<std::string, Method, std::less<>> methods;
    std::vector<std::uint32_t> timer_slots;  // the timer queue's slots of this behaviour's pending calls
  };
  Named& named();  // made on first use
  [[nodiscard]] const std::map<std::string, Method, std::less<>>::value_type* find_method(std::string_view method) const;

  std::unique_ptr<Named> named_;
  bool pointer_event_declined_ = false;  // set by the default pointer methods; the event system reads it
};

template <class C>
void Behaviour::expose(std::string name, void (C::*method)()) {
  static_assert(std::is_base_of_v<Behaviour, C>, "expose takes a method of the behaviour itself");
  named().methods[std::move(name)] = [this, method](const std::any*) { (static_cast<C*>(this)->*method)(); };
}

template <class C>
void Behaviour::expose(std::string name, Routine (C::*method)()) {
  static_assert(std::is_base_of_v<Behaviour, C>, "expose takes a method of the behaviour itself");
  named().methods[std::move(name)] = [this, method](const std::any*) {
    start_routine((static_cast<C*>(this)->*method)());
  };
}

template <class C, class A>
void Behaviour::expose(std::string name, void (C::*method)(A)) {
  static_assert(std::is_base_of_v<Behaviour, C>, "expose takes a method of the behaviour itself");
  using V = std::remove_cvref_t<A>;
  named().methods[name] = [this, method, name](const std::any* argument) {
    std::optional<V> value = argument ? convert_argument<V>(*argument) : std::nullopt;
    if (!value) return report_bad_argument(name, typeid(V).name());
    (static_cast<C*>(this)->*method)(*value);
  };
}

template <class V>
std::optional<V> Behaviour::convert_argument(const std::any& argument) {
  if (const V* exact = std::any_cast<V>(&argument)) return *exact;
  if constexpr (std::is_arithmetic_v<V>) {
    if (auto* i = std::any_cast<int>(&argument)) return static_cast<V>(*i);
    if (auto* f = std::any_cast<float>(&argument)) return static_cast<V>(*f);
    if (auto* d = std::any_cast<double>(&argument)) return static_cast<V>(*d);
    if (auto* b = std::any_cast<bool>(&argument)) return static_cast<V>(*b);
  }
  if constexpr (std::is_same_v<V, std::string>) {
    if (auto* s = std::any_cast<const char*>(&argument)) return std::string(*s);
  }
  return std::nullopt;
}

}  // namespace engine
