#pragma once

namespace engine {

// How a tween repeats: from the start again, back and forth, or on from where the last loop ended.
enum class LoopType { Restart, Yoyo, Incremental };

// How a rotation tween reaches its target angles.
enum class RotateMode {
  Fast,           // the shortest way to the target angle (at most 180 degrees per axis)
  FastBeyond360,  // from the current angle to the target value as given, whole turns included
  Relative,       // by the given degrees, added to the current angle
};

// The clock a tween advances on; both are multiplied by the library's own time scale.
enum class TweenClock { Scaled, Unscaled };

}  // namespace engine
