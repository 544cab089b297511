#pragma once
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/rect_transform.h"

namespace ui_testing {

// A root canvas at the reference resolution 1920x1080 covering the engine's screen.
inline engine::GameObject& make_canvas(engine::Engine& e, const std::string& name = "Canvas", float match = 0) {
  engine::GameObject& canvas = e.create_object(name);
  canvas.add_component<engine::Canvas>().set_match_width_or_height(match);
  engine::RectTransform::of(canvas);
  return canvas;
}

// A centred element of the given size at an anchored position under parent.
inline engine::GameObject& make_element(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                        engine::Vec2 size, engine::Vec2 anchored = {}) {
  engine::GameObject& o = e.create_object(name, &parent);
  auto& rt = engine::RectTransform::of(o);
  rt.set_size_delta(size);
  rt.set_anchored_position(anchored);
  return o;
}

}  // namespace ui_testing
