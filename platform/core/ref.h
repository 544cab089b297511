#pragma once
#include <cstddef>
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "platform/core/errors.h"
#include "platform/core/object.h"

namespace engine {

// A liveness handle: tests false once its object is destroyed, and throws MissingObjectError on use then.
// Static `instance` fields of controllers are Refs, so a controller of an unloaded scene reads as dead.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: null handles convert implicitly, as pointers do
  Ref(T* object) : ptr_(object), life_(object ? object->life_token() : nullptr) {}  // NOLINT
  Ref(T& object) : Ref(&object) {}                                                  // NOLINT
  template <class U>
    requires std::is_convertible_v<U*, T*>
  Ref(const Ref<U>& other) : ptr_(other.unchecked()), life_(other.token()) {}  // NOLINT

  [[nodiscard]] bool alive() const { return ptr_ && life_ && life_->alive; }
  explicit operator bool() const { return alive(); }

  [[nodiscard]] T* get() const {
    if (!alive()) throw_missing();
    return ptr_;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }

  // The address the handle was made from, alive or not; for identity comparisons only.
  [[nodiscard]] T* unchecked() const { return ptr_; }
  [[nodiscard]] const std::shared_ptr<LifeToken>& token() const { return life_; }

  // Named as a live object, or null (a dead object reads as null, as in the engine).
  [[nodiscard]] T* get_if_alive() const { return alive() ? ptr_ : nullptr; }

  template <class U>
  bool operator==(const Ref<U>& other) const {
    return get_if_alive() == other.get_if_alive();
  }
  bool operator==(std::nullptr_t) const { return !alive(); }

 private:
  [[noreturn]] void throw_missing() const {
    if (!ptr_) throw MissingObjectError("The variable of type " + readable_type_name(typeid(T).name()) +
                                        " has not been assigned.");
    throw MissingObjectError("The object of type " + readable_type_name(typeid(T).name()) +
                             " has been destroyed but you are still trying to access it.");
  }

  T* ptr_ = nullptr;
  std::shared_ptr<LifeToken> life_;
};

}  // namespace engine
