#pragma once
#include "platform/core/math.h"

namespace engine {

class GameObject;

// What the event system tells a pointer handler. Positions are screen pixels, origin bottom-left.
// The objects are those of this moment; null when there is none (or it has been destroyed).
struct PointerEventData {
  static constexpr int kMouseId = -1;  // the mouse's left button; fingers use their finger id

  int pointer_id = 0;
  Vec2 position;        // now
  Vec2 delta;           // since the last frame
  Vec2 press_position;  // where the pointer came down
  GameObject* pointer_current_raycast = nullptr;  // the object under the pointer now
  GameObject* raw_pointer_press = nullptr;        // the object hit when the pointer came down
  GameObject* pointer_press = nullptr;            // the object that took the press
  GameObject* pointer_drag = nullptr;             // the object taking the drag
  bool dragging = false;
  bool eligible_for_click = false;  // down and up can still make a click
};

}  // namespace engine
