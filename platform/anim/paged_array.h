#pragma once
#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A growing array kept in fixed pages of 2^PageBits elements. Growing neither moves nor copies the
// elements (references stay good while callbacks add more), and it frees no memory, so it leaves no
// holes in the heap for the scene's own objects to be scattered into. Shrinking keeps the pages.
template <class T, unsigned PageBits>
class PagedArray {
 public:
  [[nodiscard]] T& operator[](std::size_t i) { return pages_[i >> PageBits][i & kMask]; }
  [[nodiscard]] const T& operator[](std::size_t i) const { return pages_[i >> PageBits][i & kMask]; }
  [[nodiscard]] std::size_t size() const { return size_; }
  [[nodiscard]] bool empty() const { return size_ == 0; }
  [[nodiscard]] T& back() { return (*this)[size_ - 1]; }

  T& push_back(T value) {
    if ((size_ >> PageBits) == pages_.size()) pages_.push_back(std::make_unique<T[]>(kPageSize));
    T& slot = (*this)[size_++];
    slot = std::move(value);
    return slot;
  }
  // Drops the elements from `count` on; they are overwritten when the array grows again.
  void shrink_to(std::size_t count) {
    if (count < size_) size_ = count;
  }

 private:
  static constexpr std::size_t kPageSize = std::size_t{1} << PageBits;
  static constexpr std::size_t kMask = kPageSize - 1;

  std::vector<std::unique_ptr<T[]>> pages_;
  std::size_t size_ = 0;
};

}  // namespace engine
