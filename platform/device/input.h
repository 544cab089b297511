#pragma once
// What the game's scripts read of touches, mouse and keys, through the current engine.
#include <string_view>
#include <vector>

#include "platform/device/input_system.h"

namespace engine {

struct Input {
  static int touch_count() { return state().touch_count(); }
  static const Touch& get_touch(int index) { return state().touch(index); }
  static const std::vector<Touch>& touches() { return state().touches(); }
  static Vec2 mouse_position() { return state().mouse_position(); }
  // Only the left button (0) exists on a phone; other buttons read as never pressed.
  static bool get_mouse_button_down(int button) { return button == 0 && state().mouse_button_down(); }
  static bool get_mouse_button(int button) { return button == 0 && state().mouse_button(); }
  static bool get_mouse_button_up(int button) { return button == 0 && state().mouse_button_up(); }
  static bool get_key_down(KeyCode key) { return state().get_key_down(key); }
  static bool get_key(KeyCode key) { return state().get_key(key); }
  static bool get_key_up(KeyCode key) { return state().get_key_up(key); }
  static bool back_pressed() { return state().back_pressed(); }
  static float get_axis(std::string_view name) { return state().get_axis(name); }
  static float get_axis_raw(std::string_view name) { return state().get_axis_raw(name); }
  static bool multi_touch_enabled();
  static void set_multi_touch_enabled(bool on);

 private:
  static InputSystem& state();  // of the current engine
};

}  // namespace engine
