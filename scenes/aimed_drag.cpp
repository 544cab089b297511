/*
 * Plays a drag as a small state machine: begin presses, each advance sends one move or the
 * release, and cancel lifts early. The stored finger position doubles as the flag that a drag is
 * under way, so it's reset wherever the touch is released.
 */
#include "scenes/aimed_drag.h"

#include "platform/core/engine.h"
#include "platform/device/device.h"

using namespace engine;

namespace scenes {

std::optional<Vec2> AimedDrag::anywhere(const std::string& name) const {
  const GameObject* object = engine_.find(name);
  return object ? events_.screen_point_of(*object) : std::nullopt;
}

std::optional<Vec2> AimedDrag::on_screen(const std::string& name) const {
  const std::optional<Vec2> pixel = anywhere(name);
  const Device& d = engine_.device();
  // Points exactly on a screen edge count as on the screen.
  if (!pixel || pixel->x < 0 || pixel->y < 0 || pixel->x > static_cast<float>(d.screen_width()) ||
      pixel->y > static_cast<float>(d.screen_height()))
    return std::nullopt;
  return pixel;
}

bool AimedDrag::begin(const std::string& from, const std::string& tool, const std::string& to) {
  const std::optional<Vec2> start = on_screen(from);
  // The checks come before the press, so a refusal leaves no finger down.
  if (!start || !on_screen(to) || !anywhere(tool)) return false;
  tool_ = tool;
  target_ = to;
  finger_ = start;
  moves_left_ = kMoveFrames;
  events_.scripted().press(*start);
  return true;
}

void AimedDrag::cancel() {
  if (finger_) events_.scripted().release(*finger_);
  finger_.reset();
}

bool AimedDrag::advance() {
  if (!finger_) return true;
  ScriptedTouches& touches = events_.scripted();
  // Waiting here doesn't use up a move, because the counter drops only when one is sent.
  if (touches.busy()) return false;
  // Both places are measured afresh for every move, so drift is corrected on the way. With 4 moves
  // left and a gap of 100, the finger goes 25; if the tool followed, the next move is 75 / 3 = 25,
  // and the last one covers the whole remaining gap.
  const std::optional<Vec2> tool = anywhere(tool_);
  const std::optional<Vec2> target = anywhere(target_);
  if (moves_left_ == 0 || !tool || !target) {  // there, or the tool or the target went away
    touches.release(*finger_);
    finger_.reset();
    return true;
  }
  *finger_ = *finger_ + (*target - *tool) * (1.0f / static_cast<float>(moves_left_));
  --moves_left_;
  touches.move(*finger_);
  return false;
}

}  // namespace scenes
