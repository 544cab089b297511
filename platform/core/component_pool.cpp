#include "platform/core/component_pool.h"

#include <array>
#include <mutex>
#include <new>
#include <vector>

namespace engine {
namespace {

constexpr std::size_t kGrain = 16;          // slot sizes are multiples of this
constexpr std::size_t kLargest = 1024;      // larger components come from the general heap
constexpr std::size_t kBlockBytes = 64 * 1024;
constexpr std::size_t kClasses = kLargest / kGrain;

struct FreeSlot {
  FreeSlot* next;
};

struct SizeClass {
  FreeSlot* free = nullptr;
  char* unused = nullptr;  // the untouched rest of the newest block
  char* end = nullptr;
};

// Reached by components made on any thread; scene work happens on one, so the lock is uncontended.
struct Pool {
  std::mutex lock;
  std::array<SizeClass, kClasses> classes;
  std::vector<void*> blocks;  // kept, so that the memory stays reachable to leak checkers
};

// Never destroyed: components and objects may outlive static destructors.
Pool& component_pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

Pool& object_pool() {
  static Pool* const instance = new Pool;
  return *instance;
}

std::size_t class_of(std::size_t size) { return (size + kGrain - 1) / kGrain - 1; }

void* take_slot(Pool& p, std::size_t size) {
  if (size == 0 || size > kLargest) return ::operator new(size);
  const std::size_t index = class_of(size);
  const std::size_t slot_bytes = (index + 1) * kGrain;
  std::lock_guard guard(p.lock);
  SizeClass& c = p.classes[index];
  if (FreeSlot* slot = c.free) {
    c.free = slot->next;
    return slot;
  }
  if (static_cast<std::size_t>(c.end - c.unused) < slot_bytes) {
    auto* block = static_cast<char*>(::operator new(kBlockBytes));
    p.blocks.push_back(block);
    c.unused = block;
    c.end = block + kBlockBytes;
  }
  void* slot = c.unused;
  c.unused += slot_bytes;
  return slot;
}

void free_slot(Pool& p, void* memory, std::size_t size) noexcept {
  if (!memory) return;
  if (size == 0 || size > kLargest) {
    ::operator delete(memory);
    return;
  }
  std::lock_guard guard(p.lock);
  SizeClass& c = p.classes[class_of(size)];
  auto* slot = static_cast<FreeSlot*>(memory);
  slot->next = c.free;
  c.free = slot;
}

}  // namespace

void* ComponentPool::allocate(std::size_t size) { return take_slot(component_pool(), size); }

void ComponentPool::release(void* memory, std::size_t size) noexcept { free_slot(component_pool(), memory, size); }

void* ComponentPool::allocate_object(std::size_t size) { return take_slot(object_pool(), size); }

void ComponentPool::release_object(void* memory, std::size_t size) noexcept { free_slot(object_pool(), memory, size); }

}  // namespace engine
