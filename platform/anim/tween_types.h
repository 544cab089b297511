#pragma once
#include <cstdint>

namespace engine {

// How a tween repeats: from the start again, back and forth, or on from where the last loop ended.
enum class LoopType : std::uint8_t { Restart, Yoyo, Incremental };

// How a rotation tween reaches its target angles.
enum class RotateMode : std::uint8_t {
  Fast,           // the shortest way to the target angle (at most 180 degrees per axis)
  FastBeyond360,  // from the current angle to the target value as given, whole turns included
  Relative,       // by the given degrees, added to the current angle
};

// The clock a tween advances on; both are multiplied by the library's own time scale.
enum class TweenClock : std::uint8_t { Scaled, Unscaled };

}  // namespace engine
