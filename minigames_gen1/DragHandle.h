#pragma once
// The pointer behaviour that the first generation's drag handles share (Drag_Washing, Drag_Fueling,
// Drag_Assembling): picked up, the handle grows and follows the pointer, shifted so the finger does not
// cover it; let go, it shrinks back and returns to where it was when it started. Each handle class
// gives its sizes and adds its own sounds and steps around the shared ones.
#include "minigames/tools/ToolEvent.h"
#include "platform/core/behaviour.h"
#include "platform/core/math.h"

// The sizes of a handle class.
struct DragHandleStyle {
  float base_scale;           // the local scale at rest, B
  float growth;               // added to the scale while held, G
  engine::Vec2 pointer_shift;  // screen pixels added to the pointer when the grab offset is taken
  bool hides_parent_image;    // the parent's picture is off while the handle is held
};

class DragHandle : public engine::Behaviour {
 public:
  static constexpr int kPickVibrationMs = 80;
  static constexpr double kScaleSeconds = 0.2;

  engine::Vec3 screenPoint{};  // the depth of the pointer's world point; never written, so 0
  engine::Vec3 offset{};       // the handle's position minus the shifted pointer, taken at pick-up
  ToolEvent ActionDownEvent, ActionMoveEvent, ActionUpEvent;
  engine::Vec3 pos{};          // the world position when the handle started; a release returns here
  engine::Vec3 Start_Scale{};  // the local scale when the handle started
  int sortOrder = 0;
  float value1 = 0;
  bool Down_Up_Bool = false;

  void start() override;
  void on_mouse_down() override;
  void on_mouse_drag() override;
  void on_mouse_up() override;

  [[nodiscard]] const DragHandleStyle& style() const { return style_; }

 protected:
  explicit DragHandle(const DragHandleStyle& style) : style_(style) {}

  // The class's own parts, in the order of the shared steps.
  virtual void register_instance() = 0;
  virtual void started() {}
  virtual void pick_sounds() = 0;
  virtual void pick_extras() {}
  virtual void dragged() {}
  virtual void release_extras_before_scale() {}
  virtual void release_extras_after_position() {}

 private:
  [[nodiscard]] engine::Vec3 pointer_world(engine::Vec2 shift = {}) const;
  void show_parent_image(bool shown);

  const DragHandleStyle& style_;
};
