#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <new>
#include <type_traits>
#include <string>

#include "platform/core/component_pool.h"
#include "platform/core/object.h"

namespace engine {

class Behaviour;
class Collider2D;
class Engine;
class GameObject;
class Transform;
struct Collision2D;

// Anything attached to a scene object. The engine calls the lifecycle in this order: awake (once, when
// the object is first active), on_enable, start (once, before the first update), then every frame
// fixed_update / update / late_update while enabled and active, on_disable, and on_destroy.
// The per-frame methods a component type overrides, known when the component is added, so that each
// of those stages calls only the components that take part in it.
namespace frame_methods {
inline constexpr unsigned kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4;
inline constexpr std::size_t kCount = 3;  // one bit each, in this order
}  // namespace frame_methods
// The contact notifications a behaviour type overrides, known the same way, so that the contacts are
// told only to the behaviours that listen to them.
namespace contact_methods {
inline constexpr unsigned kTriggerEnter = 1, kTriggerStay = 2, kTriggerExit = 4;
inline constexpr unsigned kCollisionEnter = 8, kCollisionStay = 16, kCollisionExit = 32;
inline constexpr unsigned kAll = 63;
}  // namespace contact_methods

class Component : public Object {
 public:
  ~Component() override = default;

  // Components live in the component pool, side by side with others of their size.
  static void* operator new(std::size_t size) { return ComponentPool::allocate(size); }
  static void operator delete(void* memory, std::size_t size) noexcept { ComponentPool::release(memory, size); }
  static void* operator new(std::size_t size, std::align_val_t alignment) { return ::operator new(size, alignment); }
  static void operator delete(void* memory, std::size_t size, std::align_val_t alignment) noexcept {
    ::operator delete(memory, size, alignment);
  }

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
  // The contact_methods bits of its type: the contact notifications it overrides.
  [[nodiscard]] unsigned contact_methods() const { return contact_methods_; }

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
  bool runs_frames_ = false;  // enabled, started and not on its way out: the frame passes call it (Engine::refresh_runs_frames)
  std::uint8_t frame_methods_ = 0;  // frame_methods bits of its type
  std::uint8_t contact_methods_ = contact_methods::kAll;  // of its type, once add_component knows it
  // Positions in the engine's lists: of all components, per frame method, and in the start queue while
  // it waits there. Narrow, so that a component's own fields share its first cache line.
  std::uint32_t slot_ = 0;
  std::array<std::uint32_t, frame_methods::kCount> stage_slots_{};
  std::uint32_t pending_start_slot_ = 0;
  std::uint32_t type_entry_ = 0;  // its entry among the engine's live components by type while listed, else 0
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

namespace contact_methods {
// As for the frame methods: a behaviour type keeps a notification only while &T::method still names
// Behaviour's own. A component that is no behaviour hears no contacts.
template <class T>
constexpr unsigned of() {
  if constexpr (!std::is_base_of_v<Behaviour, T>) {
    return 0;
  } else {
    using Trigger = void (Behaviour::*)(Collider2D&);
    using Collision = void (Behaviour::*)(const Collision2D&);
    unsigned bits = 0;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_trigger_enter_2d), Trigger>; }) bits |= kTriggerEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_trigger_stay_2d), Trigger>; }) bits |= kTriggerStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_trigger_exit_2d), Trigger>; }) bits |= kTriggerExit;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_enter_2d), Collision>; }) bits |= kCollisionEnter;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_stay_2d), Collision>; }) bits |= kCollisionStay;
    if constexpr (!requires { requires std::is_same_v<decltype(&T::on_collision_exit_2d), Collision>; }) bits |= kCollisionExit;
    return bits;
  }
}
}  // namespace contact_methods

}  // namespace engine
