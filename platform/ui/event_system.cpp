/*
 * Once per input stage, process() delivers collider mouse notifications first, then touches, then
 * the real mouse as one more pointer. A down stores a Pointer record under its id, moves update it
 * and may start a drag, and the release removes it and decides on up, click and end drag. Objects
 * are held through Ref and looked up again before use, because a handler may destroy them between
 * frames. Delivery goes through send() for one object and bubble() for a climb through the
 * parents.
 */
#include "platform/ui/event_system.h"

#include "platform/core/behaviour.h"
#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/input_system.h"
#include "platform/physics/collider_2d.h"
#include "platform/physics/physics_world.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/ui_target_registry.h"
#include "platform/ui/ui_raycast_target.h"
#include "platform/ui/widgets/rect_transform.h"

namespace engine {

EventSystem::EventSystem(Engine& engine)
    : engine_(engine),
      input_(engine.system<InputSystem>()),  // its input-stage hook runs before ours
      ui_targets_(engine.system<UiTargetRegistry>()),
      scripted_(std::make_unique<ScriptedTouches>(engine, *this, input_)) {
  // The hook holds a bare this pointer, so the system must outlive the stages the engine runs.
  engine_.add_stage_hook(FrameStage::Input, [this] { process(); });
  engine_.set_touch_injector(scripted_.get());
}

EventSystem::~EventSystem() {
  // The injector is cleared when it is still ours, since scripted_ dies with this object; one
  // installed later by someone else is left in place.
  if (engine_.touch_injector() == scripted_.get()) engine_.set_touch_injector(nullptr);
}

// ---- hit testing ----

EventSystem::Hit EventSystem::hit_test(Vec2 pixel) const {
  Hit hit;
  hit.ui = ui_hits_.top_at(engine_, ui_targets_, pixel);
  // A UI hit ends the search, which leaves collider null; process_mouse() relies on that to keep a
  // press on UI from reaching the collider behind it.
  if (hit.ui) {
    hit.object = &hit.ui->raycast_object();
    return hit;
  }
  PhysicsWorld* world = engine_.find_system<PhysicsWorld>();
  const Camera* camera = Camera::main(engine_);
  if (!world || !camera) return hit;
  const Vec2 point = camera->screen_to_world_point(Vec3(pixel)).xy();
  // The mask clears bit 2 of the layer set (1u << 2 is 4), so colliders on that layer neither
  // receive the pointer nor block what lies behind them.
  const std::vector<Collider2D*> under = world->overlap_point_all(point, kAllLayers & ~(1u << kIgnoreRaycastLayer));
  if (!under.empty()) {
    hit.collider = under.front();
    hit.object = &hit.collider->game_object();
  }
  return hit;
}

std::optional<Vec2> EventSystem::screen_point_of(const GameObject& object) const {
  const auto* ui = object.get_component<UiRaycastTarget>();
  if (!ui) ui = object.get_component_in_children<UiRaycastTarget>();
  if (ui) {
    const auto* rect = ui->raycast_object().get_component<RectTransform>();
    // Once a UI target is found, the collider is not tried: a target without a rect or canvas
    // gives no point at all.
    if (!rect || !rect->canvas()) return std::nullopt;
    return rect->screen_rect().center();
  }
  const Collider2D* collider = object.get_component<Collider2D>();
  if (!collider) collider = object.get_component_in_children<Collider2D>();
  const Camera* camera = Camera::main(engine_);
  if (!collider || !camera) return std::nullopt;
  return camera->world_to_screen_point(Vec3(collider->world_center())).xy();
}

// ---- the frame ----

void EventSystem::process() {
  // Runs before the pointer loop, so in the frame of a press on_mouse_down arrives ahead of
  // on_pointer_down.
  process_mouse();
  for (const Touch& t : input_.touches()) {
    switch (t.phase) {
      case TouchPhase::Began: pointer_began(t.finger_id, t.position); break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary: pointer_moved(t.finger_id, t.position, t.delta_position); break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled: pointer_ended(t.finger_id, t.position, t.delta_position); break;
    }
  }
  // When the mouse merely mirrors a finger, the touch loop has already sent these events, and
  // sending them again under the mouse id would double them.
  if (!input_.mouse_from_touch()) {
    const int id = PointerEventData::kMouseId;
    const Vec2 at = input_.mouse_position();
    const auto known = pointers_.find(id);
    // The delta is measured from the position stored in the record: from (100, 50) to (104, 50) it
    // is (4, 0). With no record there is no press to continue, and it is zero.
    const Vec2 delta = known == pointers_.end() ? Vec2{} : at - known->second.position;
    if (input_.mouse_button_down()) pointer_began(id, at);
    else if (input_.mouse_button_up()) pointer_ended(id, at, delta);
    else if (input_.mouse_button()) pointer_moved(id, at, delta);
  }
  scripted_->advance();
}

void EventSystem::process_mouse() {
  const Vec2 at = input_.mouse_position();
  if (input_.mouse_button_down()) {
    const Hit hit = hit_test(at);
    mouse_collider_ = hit.collider;
    mouse_target_ = hit.collider ? hit.object : nullptr;
    if (GameObject* target = mouse_target_.get_if_alive()) notify_mouse(*target, &Behaviour::on_mouse_down);
  } else if (input_.mouse_button_up()) {
    GameObject* target = mouse_target_.get_if_alive();
    const Collider2D* pressed = mouse_collider_.get_if_alive();
    // Both refs are cleared before any handler runs, so the press is over whatever the handlers
    // do. If the collider is gone but its object lives, on_mouse_up is still sent, without
    // on_mouse_up_as_button.
    mouse_target_ = nullptr;
    mouse_collider_ = nullptr;
    if (!target) return;
    if (pressed && hit_test(at).collider == pressed) notify_mouse(*target, &Behaviour::on_mouse_up_as_button);
    notify_mouse(*target, &Behaviour::on_mouse_up);
  } else if (input_.mouse_button()) {
    if (GameObject* target = mouse_target_.get_if_alive()) notify_mouse(*target, &Behaviour::on_mouse_drag);
  }
}

void EventSystem::notify_mouse(GameObject& object, void (Behaviour::*notification)()) {
  if (!object.active_in_hierarchy()) return;
  for (Behaviour* b : object.get_components<Behaviour>())
    if (b->is_active_and_enabled())
      guarded_call(object.engine(), {b, nullptr, "mouse event"}, [&] { (b->*notification)(); });
}

// ---- pointer events ----

namespace {

const char* handler_name(void (Behaviour::*handler)(const PointerEventData&)) {
  if (handler == &Behaviour::on_pointer_down) return "on_pointer_down";
  if (handler == &Behaviour::on_pointer_up) return "on_pointer_up";
  if (handler == &Behaviour::on_pointer_click) return "on_pointer_click";
  if (handler == &Behaviour::on_begin_drag) return "on_begin_drag";
  if (handler == &Behaviour::on_drag) return "on_drag";
  // The last case is a fallback, so a handler added to the events needs its own test above or it
  // is reported as on_end_drag.
  return "on_end_drag";
}

}  // namespace

// Refs to dead objects become null here. The current raycast is not filled in; callers that have
// done a hit test set it themselves.
PointerEventData EventSystem::data_for(int id, const Pointer& p, Vec2 delta) const {
  PointerEventData data;
  data.pointer_id = id;
  data.position = p.position;
  data.delta = delta;
  data.press_position = p.press_position;
  data.raw_pointer_press = p.raw_press.get_if_alive();
  data.pointer_press = p.press.get_if_alive();
  data.pointer_drag = p.drag.get_if_alive();
  data.dragging = p.dragging;
  data.eligible_for_click = p.eligible_for_click;
  return data;
}

bool EventSystem::send(GameObject& object, Handler handler, const PointerEventData& data) {
  // Refusing here counts as not taken, so bubble() carries on to the parent.
  if (!object.active_in_hierarchy() || object.destroy_pending()) return false;
  bool taken = false;
  for (Behaviour* b : object.get_components<Behaviour>()) {
    if (!b->is_active_and_enabled()) continue;
    // Reset before each call so that the flag tells this handler's answer and not an earlier
    // one's. The loop does not stop at the first taker: the object's other enabled behaviours get
    // the event too.
    b->pointer_event_declined_ = false;
    // A handler that fails has taken the event.
    guarded_call(object.engine(), {b, nullptr, handler_name(handler)}, [&] { (b->*handler)(data); });
    if (!b->pointer_event_declined_) taken = true;
  }
  return taken;
}

GameObject* EventSystem::bubble(GameObject* start, Handler handler, const PointerEventData& data,
                                const std::function<bool(const GameObject&)>& eligible) {
  // An object that fails the eligible test is skipped, but the climb goes on to its parents.
  for (GameObject* o = start; o; o = o->parent())
    if ((!eligible || eligible(*o)) && send(*o, handler, data)) return o;
  return nullptr;
}

void EventSystem::pointer_began(int id, Vec2 position) {
  // Assigning a fresh Pointer discards whatever an earlier press with the same id left behind.
  Pointer& p = pointers_[id] = Pointer{};
  p.id = id;
  p.press_position = p.position = position;
  const Hit hit = hit_test(position);
  p.raw_press = hit.object;
  if (!hit.object) return;
  PointerEventData data = data_for(id, p, {});
  data.pointer_current_raycast = hit.object;
  p.press = bubble(hit.object, &Behaviour::on_pointer_down, data);
  // Kept apart from press, which turns null when a drag takes over or the object dies;
  // pointer_ended() then knows not to offer the up and click to other objects.
  p.press_taken = p.press.alive();
}

void EventSystem::pointer_moved(int id, Vec2 position, Vec2 delta) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  Pointer& p = it->second;
  p.position = position;
  if (!p.raw_press) return;
  bool drag_sent = false;
  // Distance is taken from the press point, so slow movement adds up: a press at (100, 100) now at
  // (106, 108) is exactly 10 pixels away and starts the drag.
  if (!p.dragging && (position - p.press_position).length() >= kDragThreshold) drag_sent = start_drag(p, delta);
  // After on_begin_drag is taken, this same move still goes out as on_drag; drag_sent prevents a
  // second delivery when on_drag itself found the target.
  if (!p.dragging || drag_sent || (delta.x == 0 && delta.y == 0)) return;
  if (GameObject* target = p.drag.get_if_alive()) send(*target, &Behaviour::on_drag, data_for(id, p, delta));
}

// The drag goes to the first object up from the pressed one that takes its begin, or else its first
// move (a handler of moves only, like a slider's, is found so and has that move delivered). True
// when the first move has been delivered that way.
bool EventSystem::start_drag(Pointer& p, Vec2 delta) {
  // Set even if nobody takes the drag, so the search is made once per press. With no taker, the
  // press object keeps its press and can still be clicked.
  p.dragging = true;
  PointerEventData data = data_for(p.id, p, delta);
  GameObject* target = nullptr;
  bool drag_sent = false;
  for (GameObject* o = p.raw_press.get_if_alive(); o && !target; o = o->parent()) {
    if (send(*o, &Behaviour::on_begin_drag, data)) target = o;
    else if (send(*o, &Behaviour::on_drag, data)) target = o, drag_sent = true;
  }
  if (!target) return false;
  p.drag = target;
  // A list that starts scrolling under a pressed button takes the pointer from it: the button gets
  // its up now and loses the click. An object that takes both press and drag keeps its click.
  if (GameObject* press = p.press.get_if_alive(); press && press != target) {
    send(*press, &Behaviour::on_pointer_up, data_for(p.id, p, delta));
    p.press = nullptr;
    p.eligible_for_click = false;
  }
  return drag_sent;
}

void EventSystem::pointer_ended(int id, Vec2 position, Vec2 delta) {
  auto it = pointers_.find(id);
  if (it == pointers_.end()) return;
  // The record is copied and erased before any handler runs, so the release works on its own copy
  // and the id is free again.
  Pointer p = it->second;
  pointers_.erase(it);
  p.position = position;
  GameObject* raw = p.raw_press.get_if_alive();
  if (!raw) return;
  GameObject* current = hit_test(position).object;
  PointerEventData data = data_for(id, p, delta);
  data.pointer_current_raycast = current;
  // A press on a button released over its text passes, as the text is a child of the button; a
  // release over the panel around the button does not.
  auto holds_release = [current](const GameObject& o) { return current && current->is_child_of(o); };

  GameObject* press = p.press.get_if_alive();
  if (press) send(*press, &Behaviour::on_pointer_up, data);
  else if (!p.press_taken) bubble(raw, &Behaviour::on_pointer_up, data);
  if (p.eligible_for_click) {
    if (press) {
      if (holds_release(*press)) send(*press, &Behaviour::on_pointer_click, data);
    } else if (!p.press_taken) {
      // With no press object, the climb starts at the pressed object but passes over those that do
      // not contain the release point.
      bubble(raw, &Behaviour::on_pointer_click, data, holds_release);
    }
  }
  // Comes after up and click; drag is null when nothing took the drag, and then no end is sent.
  if (p.dragging)
    if (GameObject* drag = p.drag.get_if_alive()) send(*drag, &Behaviour::on_end_drag, data);
}

}  // namespace engine
