#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>

namespace engine {

class Engine;

// A part of the engine that lives as long as the engine (physics world, tweens, input...). Each is
// made on first use with the engine it belongs to, and reached through it: system_of<PhysicsWorld>(engine).
// Systems go after the engine's objects, while the engine is still current, the last made first: one
// that another reached while it was being made outlives it.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
};

namespace detail {
using SystemFactory = std::unique_ptr<EngineSystem> (*)(Engine& engine);
// A number no other system type has, handed out once per type and process, in the order types are
// first reached; an engine keeps its systems in a vector by these numbers.
std::size_t new_system_slot();
template <class T>
std::size_t system_slot() {
  static const std::size_t slot = new_system_slot();
  return slot;
}
EngineSystem& system_of(Engine& engine, std::size_t slot, SystemFactory make);
EngineSystem* find_system(const Engine& engine, std::size_t slot);
}  // namespace detail

// The running engine (Engine::current()), for code that only hands it on.
[[nodiscard]] Engine& current_engine();

// The engine's system of type T, made on first use; what engine.system<T>() gives, without the rest
// of the engine's interface.
template <class T>
T& system_of(Engine& engine) {
  static_assert(std::is_base_of_v<EngineSystem, T>, "an engine system derives from EngineSystem");
  auto make = [](Engine& owner) -> std::unique_ptr<EngineSystem> { return std::make_unique<T>(owner); };
  return static_cast<T&>(detail::system_of(engine, detail::system_slot<T>(), make));
}

// The engine's system of type T if it was made, else null; what engine.find_system<T>() gives.
template <class T>
[[nodiscard]] T* find_system_of(const Engine& engine) {
  return static_cast<T*>(detail::find_system(engine, detail::system_slot<T>()));
}

// The same as system_of, of the running engine.
template <class T>
T& current_system() {
  return system_of<T>(current_engine());
}

}  // namespace engine
