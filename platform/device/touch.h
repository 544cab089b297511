#pragma once
#include "platform/core/math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger on the screen this frame. Positions are screen pixels, origin bottom-left.
struct Touch {
  int finger_id = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;
  Vec2 delta_position;  // since the last frame
  Vec2 raw_position;    // where it first came down
};

enum class KeyCode { Escape, LeftArrow, RightArrow, A, D, Space, H, V };
inline constexpr int kKeyCodeCount = 8;

}  // namespace engine
