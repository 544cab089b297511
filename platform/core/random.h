#pragma once
#include <cstdint>

namespace engine {

// The one seeded random source. Same seed, same sequence, on every machine.
class Random {
 public:
  explicit Random(std::uint64_t seed = 1) { reseed(seed); }
  void reseed(std::uint64_t seed);

  // Integer in [min, max): max is exclusive; returns min when the range is empty.
  [[nodiscard]] int range(int min, int max);
  // Float in [min, max]: max is inclusive.
  [[nodiscard]] float range(float min, float max);
  // Float in [0, 1], inclusive at both ends.
  [[nodiscard]] float value();

 private:
  std::uint64_t next();
  std::uint64_t state_[4]{};
};

}  // namespace engine
