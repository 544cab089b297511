/*
 * Turns object names, pixels and world points into raw touch and key input, by two routes. Whole
 * gestures become closures in steps_, which queue() appends and advance() hands over one per call;
 * single presses, moves and releases go straight to the input system and overtake steps still
 * waiting. A target's pixel is worked out when the gesture is requested, so an object that moves
 * before its steps play is touched where it was.
 */
#include "platform/ui/scripted_touches.h"

#include "platform/core/camera.h"
#include "platform/core/engine.h"
#include "platform/device/input_system.h"
#include "platform/ui/event_system.h"

namespace engine {

namespace {
constexpr int kScriptFinger = 0;
}

ScriptedTouches::ScriptedTouches(Engine& engine, EventSystem& events, InputSystem& input)
    : engine_(engine), events_(events), input_(input) {}

std::optional<Vec2> ScriptedTouches::aim_at(std::string_view target) const {
  const GameObject* object = engine_.find(target);
  if (!object) return std::nullopt;
  const std::optional<Vec2> pixel = events_.screen_point_of(*object);
  if (!pixel) return std::nullopt;
  const Device& d = engine_.device();
  // The far edges still count as on screen: on a screen 100 wide, x = 100 passes and 100.5 does
  // not.
  if (pixel->x < 0 || pixel->y < 0 || pixel->x > static_cast<float>(d.screen_width()) ||
      pixel->y > static_cast<float>(d.screen_height()))
    return std::nullopt;
  return pixel;
}

bool ScriptedTouches::tap(std::string_view target) {
  const auto pixel = aim_at(target);
  if (pixel) tap_at(*pixel);
  return pixel.has_value();
}

bool ScriptedTouches::drag(std::string_view from, std::string_view to) {
  const auto start = aim_at(from);
  const auto end = aim_at(to);
  // Both ends are found before anything is queued, so a failed drag leaves no finger down.
  if (!start || !end) return false;
  drag_along({*start, *end});
  return true;
}

void ScriptedTouches::press_back() {
  queue({[](InputSystem& in) { in.key_down(KeyCode::Escape); }, [](InputSystem& in) { in.key_up(KeyCode::Escape); }});
}

bool ScriptedTouches::hold(std::string_view target) {
  const auto pixel = aim_at(target);
  if (!pixel) return false;
  held_ = pixel;
  queue({[p = *pixel](InputSystem& in) { in.touch_down(kScriptFinger, p); }});
  return true;
}

void ScriptedTouches::lift() {
  if (!held_) return;
  // The pixel is copied into the step because held_ is cleared at once, while the step may run
  // frames later.
  queue({[p = *held_](InputSystem& in) { in.touch_up(kScriptFinger, p); }});
  held_.reset();
}

// The last step leaves steps_ when it is handed over, so input not yet taken by a frame has to be
// asked for separately.
bool ScriptedTouches::busy() const { return !steps_.empty() || input_.has_queued_input(); }

void ScriptedTouches::tap_at(Vec2 pixel) {
  queue({[pixel](InputSystem& in) { in.touch_down(kScriptFinger, pixel); },
         [pixel](InputSystem& in) { in.touch_up(kScriptFinger, pixel); }});
}

// Moves at an even pace along the path's segments, one point per frame.
void ScriptedTouches::drag_along(const std::vector<Vec2>& pixels, int frames) {
  if (pixels.empty()) return;
  // Distance from the start to each point: (0,0), (30,0), (30,10) give 0, 30, 40, so at(35) is
  // halfway along the second segment, (30,5). Repeated points make zero-length segments, skipped
  // below to avoid dividing by zero.
  std::vector<float> lengths{0};
  for (std::size_t i = 1; i < pixels.size(); ++i) lengths.push_back(lengths.back() + (pixels[i] - pixels[i - 1]).length());
  auto at = [&](float distance) {
    for (std::size_t i = 1; i < pixels.size(); ++i)
      if (distance <= lengths[i] && lengths[i] > lengths[i - 1]) {
        const float t = (distance - lengths[i - 1]) / (lengths[i] - lengths[i - 1]);
        return pixels[i - 1] + (pixels[i] - pixels[i - 1]) * t;
      }
    // Reached when the path has no length, or when rounding puts the distance past its end.
    return pixels.back();
  };
  std::vector<Step> steps;
  steps.push_back([p = pixels.front()](InputSystem& in) { in.touch_down(kScriptFinger, p); });
  frames = std::max(frames, 1);
  for (int f = 1; f <= frames; ++f) {
    const Vec2 p = at(lengths.back() * static_cast<float>(f) / static_cast<float>(frames));
    steps.push_back([p](InputSystem& in) { in.touch_move(kScriptFinger, p); });
  }
  steps.push_back([p = pixels.back()](InputSystem& in) { in.touch_up(kScriptFinger, p); });
  queue(std::move(steps));
}

void ScriptedTouches::press(Vec2 pixel, int finger) { input_.touch_down(finger, pixel); }
void ScriptedTouches::move(Vec2 pixel, int finger) { input_.touch_move(finger, pixel); }
void ScriptedTouches::release(Vec2 pixel, int finger) { input_.touch_up(finger, pixel); }

// Unlike aim_at, this accepts pixels off the screen.
std::optional<Vec2> ScriptedTouches::world_to_pixel(Vec2 world) const {
  const Camera* camera = Camera::main(engine_);
  if (!camera) return std::nullopt;
  return camera->world_to_screen_point(Vec3(world)).xy();
}

bool ScriptedTouches::press_world(Vec2 world, int finger) {
  const auto p = world_to_pixel(world);
  if (p) press(*p, finger);
  return p.has_value();
}

bool ScriptedTouches::move_world(Vec2 world, int finger) {
  const auto p = world_to_pixel(world);
  if (p) move(*p, finger);
  return p.has_value();
}

bool ScriptedTouches::release_world(Vec2 world, int finger) {
  const auto p = world_to_pixel(world);
  if (p) release(*p, finger);
  return p.has_value();
}

void ScriptedTouches::queue(std::vector<Step> steps) {
  // Read before appending: if steps already wait, handing one over here would put two in the same
  // frame.
  const bool idle = steps_.empty();
  for (Step& s : steps) steps_.push_back(std::move(s));
  if (idle) advance();  // the first step is taken by the next frame
}

void ScriptedTouches::advance() {
  if (steps_.empty()) return;
  Step step = std::move(steps_.front());
  steps_.pop_front();
  step(input_);
}

}  // namespace engine
