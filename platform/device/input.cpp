/*
 * Forwards script reads to the current engine's input system, and the multi-touch switch to its
 * device, looked up afresh on each call.
 */
#include "platform/device/input.h"

#include "platform/core/engine.h"

namespace engine {

bool Input::multi_touch_enabled() { return Engine::current().device().multi_touch_enabled(); }
void Input::set_multi_touch_enabled(bool on) { Engine::current().device().set_multi_touch_enabled(on); }
InputSystem& Input::state() { return Engine::current().system<InputSystem>(); }

}  // namespace engine
