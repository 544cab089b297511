#pragma once
#include <cstddef>
#include <memory>
#include <string>

#include "platform/core/component_pool.h"

namespace engine {

// Shared by an object and every handle to it; cleared the moment the object is destroyed.
struct LifeToken {
  bool alive = true;
};

// Every object and component has a token: theirs come from pooled slots, as the objects do.
template <class T>
struct PooledAllocator {
  using value_type = T;
  PooledAllocator() = default;
  template <class U>
  PooledAllocator(const PooledAllocator<U>&) {}  // NOLINT: rebinding, as allocators do
  T* allocate(std::size_t n) { return static_cast<T*>(ComponentPool::allocate_object(n * sizeof(T))); }
  void deallocate(T* memory, std::size_t n) noexcept { ComponentPool::release_object(memory, n * sizeof(T)); }
  template <class U>
  bool operator==(const PooledAllocator<U>&) const {
    return true;
  }
};

// Base of everything that lives in a scene (objects and their components).
class Object {
 public:
  Object() : life_(std::allocate_shared<LifeToken>(PooledAllocator<LifeToken>{})) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { life_->alive = false; }

  [[nodiscard]] bool alive() const { return life_->alive; }
  [[nodiscard]] const std::shared_ptr<LifeToken>& life_token() const { return life_; }

 protected:
  void mark_dead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeToken> life_;
};

std::string readable_type_name(const char* mangled);

}  // namespace engine
