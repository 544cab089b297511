#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <string>

#include "platform/core/object.h"

namespace engine {

class Behaviour;
class Engine;
class GameObject;
class Transform;

// Anything attached to a scene object. The engine calls the lifecycle in this order: awake (once, when
// the object is first active), on_enable, start (once, before the first update), then every frame
// fixed_update / update / late_update while enabled and active, on_disable, and on_destroy.
// The per-frame methods a component type overrides, known when the component is added, so that each
// of those stages calls only the components that take part in it.
namespace frame_methods {
inline constexpr unsigned kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;
inline constexpr std::size_t kCount = 3;  // one bit each, in this order
}  // namespace frame_methods

class Component : public Object {
 public:
  ~Component() override = default;

  [[nodiscard]] GameObject& game_object() const { return *owner_; }
  [[nodiscard]] Transform& transform() const;
  [[nodiscard]] const std::string& name() const;
  [[nodiscard]] Engine& engine() const;

  [[nodiscard]] bool enabled() const { return enabled_; }
  void set_enabled(bool on);
  [[nodiscard]] bool is_active_and_enabled() const;

  template <class T>
  [[nodiscard]] T* get_component() const;
  // This component as a script, or null: cheaper than a dynamic_cast on the hot paths (contacts, messages).
  [[nodiscard]] virtual Behaviour* as_behaviour() { return nullptr; }

  // Once, when the component has just been added to its object (before awake): a component adds here
  // the components it cannot work without, as UI elements add their RectTransform.
  virtual void on_attached() {}
  virtual void awake() {}
  virtual void on_enable() {}
  virtual void start() {}
  virtual void fixed_update() {}
  virtual void update() {}
  virtual void late_update() {}
  virtual void on_disable() {}
  virtual void on_destroy() {}
  virtual void on_application_pause(bool /*paused*/) {}
  virtual void on_application_focus(bool /*focused*/) {}

 private:
  friend class Engine;
  friend class GameObject;

  GameObject* owner_ = nullptr;
  bool enabled_ = true;
  bool awakened_ = false;
  bool enable_notified_ = false;  // on_enable ran and on_disable has not yet
  bool started_ = false;
  bool destroy_pending_ = false;
  unsigned frame_methods_ = 0;  // frame_methods bits of its type
  std::size_t slot_ = 0;        // position in the engine's list of all components
  std::array<std::size_t, frame_methods::kCount> stage_slots_{};  // positions in the per-method lists
  std::size_t pending_start_slot_ = 0;  // position in the engine's start queue, while it waits there
};

namespace frame_methods {
// A type keeps the base method when &T::method still names Component's own; anything else (an
// override, an overload, one out of reach) counts as taking part.
template <class T>
constexpr unsigned of() {
  using Method = void (Component::*)();
  unsigned bits = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::fixed_update), Method>; }) bits |= kFixedUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::update), Method>; }) bits |= kUpdate;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::late_update), Method>; }) bits |= kLateUpdate;
  return bits;
}
}  // namespace frame_methods

}  // namespace engine
