#pragma once
#include <cstddef>

namespace engine {

// Memory for components, carved from large blocks in slots of like size. Components of one type made
// one after another sit side by side, so a frame pass that calls them in the order they were added
// reads memory in order instead of hopping between the objects, names and handles made around them.
// Freed slots are kept for the next component of their size; blocks live as long as the program.
// Scene objects have slots of their own, apart from the components': a scene load makes and frees
// hundreds of them at once.
class ComponentPool {
 public:
  [[nodiscard]] static void* allocate(std::size_t size);
  static void release(void* memory, std::size_t size) noexcept;
  [[nodiscard]] static void* allocate_object(std::size_t size);
  static void release_object(void* memory, std::size_t size) noexcept;
};

}  // namespace engine
