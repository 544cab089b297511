/*
 * Supplies the parts of a pointer-input scene: a behaviour that writes the events it hears to a
 * trace, a screen rectangle that answers UI hit tests, and builders for a camera and for objects
 * with a box collider. The trace belongs to the caller, and several recorders can share it, so one
 * list shows the order in which events reached different objects.
 */
#pragma once
#include <set>
#include <string>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/input_system.h"
#include "platform/physics/shape_colliders_2d.h"
#include "platform/ui/event_system.h"
#include "platform/ui/pointer_event_data.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/ui_raycast_target.h"
#include "platform/ui/ui_target_registry.h"

namespace input_test {

// Records pointer events and mouse notifications as "label:event"; takes only the events listed in
// `takes` (the others are passed on to the parent, by calling the base handler).
class PointerRecorder : public engine::Behaviour {
 public:
  // The recorder keeps the pointer and does not own the vector, which must outlive it.
  PointerRecorder(std::vector<std::string>* trace, std::string label, std::set<std::string> takes)
      : trace_(trace), label_(std::move(label)), takes_(std::move(takes)) {}

  void on_pointer_down(const engine::PointerEventData& e) override {
    if (take("down", e)) return;
    Behaviour::on_pointer_down(e);
  }
  void on_pointer_up(const engine::PointerEventData& e) override {
    if (take("up", e)) return;
    Behaviour::on_pointer_up(e);
  }
  void on_pointer_click(const engine::PointerEventData& e) override {
    if (take("click", e)) return;
    Behaviour::on_pointer_click(e);
  }
  void on_begin_drag(const engine::PointerEventData& e) override {
    if (take("begin_drag", e)) return;
    Behaviour::on_begin_drag(e);
  }
  void on_drag(const engine::PointerEventData& e) override {
    if (take("drag", e)) return;
    Behaviour::on_drag(e);
  }
  void on_end_drag(const engine::PointerEventData& e) override {
    if (take("end_drag", e)) return;
    Behaviour::on_end_drag(e);
  }
  // The mouse notifications carry no event data: they bypass `takes` and leave `last` as it was.
  void on_mouse_down() override { note("mouse_down"); }
  void on_mouse_drag() override {
    if (record_mouse_drag) note("mouse_drag");
  }
  void on_mouse_up() override { note("mouse_up"); }
  void on_mouse_up_as_button() override { note("mouse_up_as_button"); }

  // Copy of the data of the latest event taken; an event passed on to the base handler does not
  // change it.
  engine::PointerEventData last;
  // Clearing this silences mouse_drag alone; the other mouse notifications are still recorded.
  bool record_mouse_drag = true;

 private:
  // True means the event was consumed, and the handler then skips the base call. With label "a"
  // and takes {"down"}, a press appends "a:down", while a release goes to Behaviour and leaves no
  // entry.
  bool take(const std::string& what, const engine::PointerEventData& e) {
    if (!takes_.count(what)) return false;
    last = e;
    note(what);
    return true;
  }
  void note(const std::string& what) { trace_->push_back(label_ + ":" + what); }
  std::vector<std::string>* trace_;
  std::string label_;
  std::set<std::string> takes_;
};

// A UI element that covers a fixed pixel rectangle, drawn at a fixed order.
class FakeUiElement : public engine::Component, public engine::UiRaycastTarget {
 public:
  FakeUiElement(engine::Vec2 min, engine::Vec2 max, long order) : min_(min), max_(max), order_(order) {}
  ~FakeUiElement() override {
    // Undoes the registration made in on_attached; the lookup can yield null, and then there is
    // nothing to remove from.
    if (auto* registry = engine().find_system<engine::UiTargetRegistry>()) registry->remove(*this);
  }
  void on_attached() override { engine().system<engine::UiTargetRegistry>().add(*this, *this); }
  [[nodiscard]] bool hit_test(engine::Vec2 p) const override {
    // All four edges count as inside: a rectangle from (0, 0) to (100, 50) is hit at (100, 50), so
    // two elements that share an edge are both hit on it. An inactive or disabled element is never
    // hit.
    return is_active_and_enabled() && p.x >= min_.x && p.y >= min_.y && p.x <= max_.x && p.y <= max_.y;
  }
  [[nodiscard]] long draw_order() const override { return order_; }
  [[nodiscard]] engine::GameObject& raycast_object() const override { return game_object(); }

 private:
  engine::Vec2 min_, max_;
  long order_;
};

// The main camera at the origin showing 1080 units of height: on a 1920x1080 screen a unit is a pixel.
inline engine::Camera& make_camera(engine::Engine& e, engine::Vec2 at = {}) {
  auto& o = e.create_object("Main Camera");
  o.set_tag("MainCamera");
  o.transform().set_position({at.x, at.y, -10});
  auto& camera = o.add_component<engine::Camera>();
  // The orthographic size is half the visible height: 2 * 540 = 1080 units.
  camera.set_orthographic_size(540);
  return camera;
}

// Under make_camera's view on a 1920x1080 screen, an unscaled box of size {100, 50} covers 100 by
// 50 pixels.
inline engine::GameObject& make_box_object(engine::Engine& e, const std::string& name, engine::Vec2 at,
                                           engine::Vec2 size, engine::GameObject* parent = nullptr, float z = 0) {
  auto& o = e.create_object(name, parent);
  o.transform().set_position({at.x, at.y, z});
  o.add_component<engine::BoxCollider2D>().set_size(size);
  return o;
}

}  // namespace input_test
