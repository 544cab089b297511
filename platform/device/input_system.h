#pragma once
#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/core/engine_system.h"
#include "platform/device/touch.h"

namespace engine {

// Touches, mouse and keys, as the game reads them during a frame. Raw input (real or injected) is
// queued and becomes the frame's state at the start of the input stage, one change of press state per
// finger, button or key per frame, so a press and a release queued together span two frames.
// As on a phone, the first finger also drives the mouse (position and left button); mouse input of
// its own (a desktop run) comes without touches. With multi-touch off only the first finger counts.
class InputSystem : public EngineSystem {
 public:
  explicit InputSystem(Engine& engine);

  // Raw input, in screen pixels (origin bottom-left).
  void touch_down(int finger_id, Vec2 pixel);
  void touch_move(int finger_id, Vec2 pixel);
  void touch_up(int finger_id, Vec2 pixel);
  void mouse_down(Vec2 pixel);
  void mouse_move(Vec2 pixel);
  void mouse_up(Vec2 pixel);
  void key_down(KeyCode key);
  void key_up(KeyCode key);
  [[nodiscard]] bool has_queued_input() const { return !queue_.empty(); }

  // This frame's state.
  [[nodiscard]] int touch_count() const { return static_cast<int>(touches_.size()); }
  [[nodiscard]] const Touch& touch(int index) const;  // throws EngineError outside 0..touch_count-1
  [[nodiscard]] const std::vector<Touch>& touches() const { return touches_; }
  [[nodiscard]] Vec2 mouse_position() const { return mouse_position_; }
  [[nodiscard]] bool mouse_button_down() const { return mouse_.down; }  // pressed this frame
  [[nodiscard]] bool mouse_button() const { return mouse_.held; }
  [[nodiscard]] bool mouse_button_up() const { return mouse_.up; }  // released this frame
  // True when the left button's input this frame came from a finger.
  [[nodiscard]] bool mouse_from_touch() const { return mouse_from_touch_; }
  [[nodiscard]] bool get_key_down(KeyCode key) const { return key_state(key).down; }
  [[nodiscard]] bool get_key(KeyCode key) const { return key_state(key).held; }
  [[nodiscard]] bool get_key_up(KeyCode key) const { return key_state(key).up; }
  // The Android back key: the escape key released this frame.
  [[nodiscard]] bool back_pressed() const { return get_key_up(KeyCode::Escape); }
  // "Horizontal": -1 .. 1 from the arrow keys or A / D, easing toward the keys at 3 per second and
  // snapping to 0 when the direction reverses, as the phone engine's default axis does.
  [[nodiscard]] float get_axis(std::string_view name) const;
  [[nodiscard]] float get_axis_raw(std::string_view name) const;

  // Turns the queue into this frame's state; the engine runs it at the input stage.
  void begin_frame();

 private:
  struct Button {
    bool down = false, held = false, up = false;
    void next_frame() { down = up = false; }
  };
  struct Raw {
    enum class Kind { TouchDown, TouchMove, TouchUp, MouseDown, MouseMove, MouseUp, KeyDown, KeyUp } kind;
    int finger = 0;
    Vec2 pixel;
    KeyCode key = KeyCode::Escape;
  };
  struct Finger {
    int id;
    Vec2 position, last_position, raw_position;
    TouchPhase phase;
  };

  [[nodiscard]] const Button& key_state(KeyCode key) const { return keys_[static_cast<std::size_t>(key)]; }
  [[nodiscard]] Button& key_state(KeyCode key) { return keys_[static_cast<std::size_t>(key)]; }
  void take_queue();
  [[nodiscard]] static int source_of(const Raw& raw);
  bool apply(const Raw& raw);  // false: it must wait for the next frame
  void build_touches();
  void follow_first_finger();
  void update_axis();

  Engine& engine_;
  std::vector<Raw> queue_;
  std::vector<Raw> waiting_;  // scratch of take_queue, kept to spare an allocation per frame
  std::vector<int> blocked_;  // scratch of take_queue
  bool key_edges_ = false;    // some key went down or up this frame
  std::vector<Finger> fingers_;
  std::vector<Touch> touches_;
  Button mouse_;
  Vec2 mouse_position_;
  bool mouse_from_touch_ = false;
  std::optional<int> mouse_finger_;  // the finger driving the mouse
  std::array<Button, kKeyCodeCount> keys_{};
  float horizontal_ = 0;
};

}  // namespace engine
