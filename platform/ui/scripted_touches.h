#pragma once
#include <deque>
#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/touch_injector.h"

namespace engine {

class Engine;
class EventSystem;
class InputSystem;

// Touches played by a program (the autoplay child, scenario tests). Gestures are queued as raw
// touches, one step per frame, and then take exactly the path of a real finger: the input system, the
// hit test, the event system. So a tap aimed at a hidden or covered object reaches nothing, or
// reaches what covers it. Gestures queued together play one after the other.
class ScriptedTouches : public TouchInjector {
 public:
  static constexpr int kDragFrames = 20;  // frames a drag between two points takes

  ScriptedTouches(Engine& engine, EventSystem& events, InputSystem& input);

  // TouchInjector: the object is found by name or path among active objects; false when it is not
  // found, has no UI element or collider to aim at, or that point is off the screen.
  bool tap(std::string_view target) override;
  bool drag(std::string_view from, std::string_view to) override;
  void press_back() override;
  bool hold(std::string_view target) override;
  void lift() override;
  [[nodiscard]] bool busy() const override;

  // Gestures at screen pixels: a tap is a press one frame and a release the next; a drag presses at
  // the first point, moves along the path over the frames and releases at the last point.
  void tap_at(Vec2 pixel);
  void drag_along(const std::vector<Vec2>& pixels, int frames = kDragFrames);
  // Single raw touches, taken at the next frame (tests step the frames themselves).
  void press(Vec2 pixel, int finger = 0);
  void move(Vec2 pixel, int finger = 0);
  void release(Vec2 pixel, int finger = 0);
  // The same at world points, through the main camera; false when the scene has no camera.
  bool press_world(Vec2 world, int finger = 0);
  bool move_world(Vec2 world, int finger = 0);
  bool release_world(Vec2 world, int finger = 0);
  [[nodiscard]] std::optional<Vec2> world_to_pixel(Vec2 world) const;

  // Queues the next step's raw input; the event system calls it after each frame's input stage.
  void advance();

 private:
  using Step = std::function<void(InputSystem&)>;
  [[nodiscard]] std::optional<Vec2> aim_at(std::string_view target) const;
  void queue(std::vector<Step> steps);

  Engine& engine_;
  EventSystem& events_;
  InputSystem& input_;
  std::deque<Step> steps_;
  std::optional<Vec2> held_;  // where the held finger is down
};

}  // namespace engine
