#pragma once
// A drag that carries a tool onto a target the way a child does it by eye: the finger presses on the
// object, then each frame moves by a share of what is left between where the tool is on the screen
// and where the target is, so the tool ends over the target whatever distance the object keeps from
// the finger. Every touch goes through the scripted touches, the path of a real finger.
#include <optional>
#include <string>

#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"

namespace scenes {

class AimedDrag {
 public:
  static constexpr int kMoveFrames = engine::ScriptedTouches::kDragFrames;  // moves between press and release

  AimedDrag(engine::Engine& engine, engine::EventSystem& events) : engine_(engine), events_(events) {}

  // Presses on `from`; false (and no touch) when `from` or `to` is not on the screen or `tool` is
  // not found.
  bool begin(const std::string& from, const std::string& tool, const std::string& to);
  // Call once a frame; gives the next touch when the one before was taken. True once released.
  bool advance();
  // Lifts the finger where it is, when a drag is under way.
  void cancel();
  [[nodiscard]] bool active() const { return finger_.has_value(); }

 private:
  [[nodiscard]] std::optional<engine::Vec2> on_screen(const std::string& name) const;
  [[nodiscard]] std::optional<engine::Vec2> anywhere(const std::string& name) const;

  engine::Engine& engine_;
  engine::EventSystem& events_;
  std::string tool_, target_;
  std::optional<engine::Vec2> finger_;
  int moves_left_ = 0;
};

}  // namespace scenes
