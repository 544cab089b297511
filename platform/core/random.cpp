/*
 * Expands one seed into four state words, then steps that state once per draw; the integer and
 * float ranges are both shaped from those 64-bit draws.
 */
#include "platform/core/random.h"

namespace engine {
namespace {

std::uint64_t splitmix(std::uint64_t& x) {
  std::uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

// k must stay within 1 to 63, since a shift by 64 is undefined.
std::uint64_t rotl(std::uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }

}  // namespace

void Random::reseed(std::uint64_t seed) {
  for (auto& s : state_) s = splitmix(seed);
}

// xoshiro256**
std::uint64_t Random::next() {
  const std::uint64_t result = rotl(state_[1] * 5, 7) * 9;
  const std::uint64_t t = state_[1] << 17;
  state_[2] ^= state_[0];
  state_[3] ^= state_[1];
  state_[1] ^= state_[2];
  state_[0] ^= state_[3];
  state_[2] ^= t;
  state_[3] = rotl(state_[3], 45);
  return result;
}

int Random::range(int min, int max) {
  if (max <= min) return min;
  // Widened first, as max - min can overflow int: -2000000000 to 2000000000 spans 4000000000.
  const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
  return static_cast<int>(min + static_cast<std::int64_t>(next() % span));
}

float Random::value() {
  constexpr std::uint32_t kSteps = (1u << 24) - 1;
  const auto bits = static_cast<std::uint32_t>(next() >> 40);  // 24 bits: 0 .. 2^24-1
  // Both numbers fit a float's 24-bit precision exactly, so the largest draw gives exactly 1.
  return static_cast<float>(bits) / static_cast<float>(kSteps);
}

float Random::range(float min, float max) { return min + (max - min) * value(); }

}  // namespace engine
