/*
 * Clamps the fill amount, and collapses the anchors before sizing so that no stretch between them
 * adds to the sprite's size.
 */
#include "platform/ui/widgets/image.h"

#include <algorithm>

#include "platform/ui/widgets/rect_transform.h"

namespace engine {

void Image::set_fill_amount(float amount) { fill_amount_ = std::clamp(amount, 0.0f, 1.0f); }

void Image::set_native_size() {
  RectTransform* rt = rect_transform();
  if (!sprite_ || !rt) return;
  rt->set_anchor_max(rt->anchor_min());
  rt->set_size_delta(sprite_->size);
}

}  // namespace engine
