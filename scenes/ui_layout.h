#pragma once
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/widgets/rect_transform.h"

namespace scenes {

// A UI element under `parent`: anchored at `anchor` of the parent's rectangle (its centre unless told
// otherwise), placed `position` from that anchor, of `size`.
inline engine::GameObject& add_ui_element(engine::Engine& e, const std::string& name, engine::GameObject& parent,
                                          engine::Vec2 position, engine::Vec2 size,
                                          engine::Vec2 anchor = {0.5f, 0.5f}) {
  engine::GameObject& element = e.create_object(name, &parent);
  engine::RectTransform& rect = engine::RectTransform::of(element);
  rect.set_anchors(anchor, anchor);
  rect.set_anchored_position(position);
  rect.set_size(size);
  return element;
}

}  // namespace scenes
