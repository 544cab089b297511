/*
 * Collects raw touch, mouse and key input in a queue and turns it into readable state once a
 * frame, in the Input stage hook. begin_frame first ages the last frame's state, then applies the
 * queue, builds the touch list, lets a finger drive the mouse and moves the axis; the later steps
 * read what the queue changed. An input that would hide a press or release within one frame stays
 * queued, so a reader sees each on a frame of its own.
 */
#include "platform/device/input_system.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/core/errors.h"

namespace engine {

namespace {
constexpr float kAxisSensitivity = 3;  // per second, toward the pressed direction and back to 0
}

InputSystem::InputSystem(Engine& engine) : engine_(engine) {
  // The hook captures this, so the object must stay at its address for as long as the engine can
  // run the hook.
  engine_.add_stage_hook(FrameStage::Input, [this] { begin_frame(); });
}

void InputSystem::touch_down(int finger_id, Vec2 pixel) { queue_.push_back({Raw::Kind::TouchDown, finger_id, pixel}); }
void InputSystem::touch_move(int finger_id, Vec2 pixel) { queue_.push_back({Raw::Kind::TouchMove, finger_id, pixel}); }
void InputSystem::touch_up(int finger_id, Vec2 pixel) { queue_.push_back({Raw::Kind::TouchUp, finger_id, pixel}); }
void InputSystem::mouse_down(Vec2 pixel) { queue_.push_back({Raw::Kind::MouseDown, 0, pixel}); }
void InputSystem::mouse_move(Vec2 pixel) { queue_.push_back({Raw::Kind::MouseMove, 0, pixel}); }
void InputSystem::mouse_up(Vec2 pixel) { queue_.push_back({Raw::Kind::MouseUp, 0, pixel}); }
void InputSystem::key_down(KeyCode key) { queue_.push_back({Raw::Kind::KeyDown, 0, {}, key}); }
void InputSystem::key_up(KeyCode key) { queue_.push_back({Raw::Kind::KeyUp, 0, {}, key}); }

const Touch& InputSystem::touch(int index) const {
  if (index < 0 || index >= touch_count()) throw EngineError("Index out of bounds: no touch " + std::to_string(index));
  return touches_[static_cast<std::size_t>(index)];
}

void InputSystem::begin_frame() {
  mouse_.next_frame();
  if (key_edges_) {
    for (Button& k : keys_) k.next_frame();
    key_edges_ = false;
  }
  if (!fingers_.empty()) {
    // Lifted fingers are removed a frame late, so that Ended can be read for one frame; those left
    // restart as Stationary with a zero delta.
    std::erase_if(fingers_, [](const Finger& f) { return f.phase == TouchPhase::Ended || f.phase == TouchPhase::Canceled; });
    for (Finger& f : fingers_) {
      f.last_position = f.position;
      f.phase = TouchPhase::Stationary;
    }
  }
  take_queue();
  build_touches();
  follow_first_finger();
  update_axis();
}

int InputSystem::source_of(const Raw& raw) {  // fingers >= 0; the mouse is -1; keys are -100 - key
  switch (raw.kind) {
    case Raw::Kind::TouchDown:
    case Raw::Kind::TouchMove:
    case Raw::Kind::TouchUp: return raw.finger;
    case Raw::Kind::MouseDown:
    case Raw::Kind::MouseMove:
    case Raw::Kind::MouseUp: return -1;
    default: return -100 - static_cast<int>(raw.key);
  }
}

// Applies queued input in order. Once one input of a finger, the mouse or a key has to wait for the
// next frame, everything after it for the same source waits too, so the order is kept.
void InputSystem::take_queue() {
  if (queue_.empty()) return;
  waiting_.clear();
  blocked_.clear();
  for (const Raw& raw : queue_) {
    const int from = source_of(raw);
    const bool blocked = std::find(blocked_.begin(), blocked_.end(), from) != blocked_.end();
    if (blocked || !apply(raw)) {
      if (!blocked) blocked_.push_back(from);
      waiting_.push_back(raw);
    }
  }
  // What had to wait becomes the next frame's queue, in its old order; the swap lets both buffers
  // reuse their storage.
  queue_.swap(waiting_);
}

// Returns true when the input is done with, whether applied or dropped, and false when it must
// wait for the next frame. A touch down and up queued together show Began on one frame and Ended
// on the next.
bool InputSystem::apply(const Raw& raw) {
  auto finger = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == raw.finger; });
  const bool known = finger != fingers_.end();
  switch (raw.kind) {
    case Raw::Kind::TouchDown:
      if (known) return finger->phase != TouchPhase::Ended;  // a finger that lifted this frame comes back next
      if (!engine_.device().multi_touch_enabled() && !fingers_.empty()) return true;  // dropped
      fingers_.push_back({raw.finger, raw.pixel, raw.pixel, raw.pixel, TouchPhase::Began});
      return true;
    case Raw::Kind::TouchMove:
      // A finger that was not taken in, such as one dropped with multi-touch off, has its moves
      // and its lift dropped too.
      if (!known) return true;
      if (finger->phase == TouchPhase::Ended) return false;
      finger->position = raw.pixel;
      return true;
    case Raw::Kind::TouchUp:
      if (!known) return true;
      if (finger->phase == TouchPhase::Began || finger->phase == TouchPhase::Ended) return false;
      finger->position = raw.pixel;
      finger->phase = TouchPhase::Ended;
      return true;
    case Raw::Kind::MouseDown:
      if (mouse_.up) return false;
      if (mouse_.held) return true;
      mouse_ = {true, true, false};
      mouse_position_ = raw.pixel;
      mouse_from_touch_ = false;
      return true;
    case Raw::Kind::MouseMove:
      if (mouse_.up) return false;
      mouse_position_ = raw.pixel;
      return true;
    case Raw::Kind::MouseUp:
      // With no button held there is nothing to release: the input is dropped, or waits a frame if
      // a release is already showing.
      if (!mouse_.held) return !mouse_.up;
      if (mouse_.down) return false;
      mouse_ = {false, false, true};
      mouse_position_ = raw.pixel;
      return true;
    case Raw::Kind::KeyDown: {
      Button& k = key_state(raw.key);
      if (k.up) return false;
      if (!k.held) {
        k = {true, true, false};
        key_edges_ = true;
      }
      return true;
    }
    case Raw::Kind::KeyUp: {
      Button& k = key_state(raw.key);
      if (k.down) return false;
      if (k.held) {
        k = {false, false, true};
        key_edges_ = true;
      }
      return true;
    }
  }
  return true;
}

void InputSystem::build_touches() {
  touches_.clear();
  if (fingers_.empty()) return;
  for (Finger& f : fingers_) {
    // Several moves in a frame merge: x going from 10 to 12 to 15 gives one Moved with a delta of
    // 5. Began and Ended keep their phase even when the position changed.
    if (f.phase == TouchPhase::Stationary && !(f.position == f.last_position)) f.phase = TouchPhase::Moved;
    touches_.push_back({f.id, f.phase, f.position, f.position - f.last_position, f.raw_position});
  }
}

void InputSystem::follow_first_finger() {
  if (mouse_finger_) {
    auto it = std::find_if(fingers_.begin(), fingers_.end(), [&](const Finger& f) { return f.id == *mouse_finger_; });
    if (it == fingers_.end()) {
      mouse_finger_.reset();
      return;
    }
    // Runs after the queue, so the finger's position replaces one set by a mouse move this frame.
    mouse_position_ = it->position;
    if (it->phase == TouchPhase::Ended || it->phase == TouchPhase::Canceled) {
      mouse_ = {false, false, true};
      mouse_finger_.reset();
    }
    return;
  }
  for (const Finger& f : fingers_) {
    // Only a finger on its first frame can take the mouse, and only while the button is not held,
    // so a second finger already down does not take over when the first lifts.
    if (f.phase != TouchPhase::Began || mouse_.held) continue;
    mouse_finger_ = f.id;
    mouse_ = {true, true, false};
    mouse_position_ = f.position;
    mouse_from_touch_ = true;
    return;
  }
}

float InputSystem::get_axis_raw(std::string_view name) const {
  if (name != "Horizontal") return 0;
  const bool right = get_key(KeyCode::RightArrow) || get_key(KeyCode::D);
  const bool left = get_key(KeyCode::LeftArrow) || get_key(KeyCode::A);
  // Both directions held together cancel out: 1 - 1 = 0.
  return static_cast<float>(right) - static_cast<float>(left);
}

float InputSystem::get_axis(std::string_view name) const { return name == "Horizontal" ? horizontal_ : 0; }

void InputSystem::update_axis() {
  const float target = get_axis_raw("Horizontal");
  const float step = kAxisSensitivity * static_cast<float>(engine_.clock().unscaled_delta_time());
  // A reversal restarts from 0: at 0.6, with left now pressed and 0.1 s passed, the value drops to
  // 0 and then moves by 3 * 0.1 to -0.3. The min and max below stop it at the target, so a long
  // frame does not overshoot.
  if (target != 0 && horizontal_ != 0 && (target > 0) != (horizontal_ > 0)) horizontal_ = 0;  // snap
  if (horizontal_ < target) horizontal_ = std::min(target, horizontal_ + step);
  else if (horizontal_ > target) horizontal_ = std::max(target, horizontal_ - step);
}

}  // namespace engine
