#pragma once
#include <optional>

#include "platform/core/component.h"
#include "platform/media/sprite.h"

namespace engine {

// Shows or hides the sprite renderers that interact with it, inside its sprite's shape. State only.
class SpriteMask : public Component {
 public:
  [[nodiscard]] const std::optional<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
  [[nodiscard]] float alpha_cutoff() const { return alpha_cutoff_; }
  void set_alpha_cutoff(float cutoff) { alpha_cutoff_ = cutoff; }
  // With a custom range, only renderers whose sorting order lies in (back, front] are masked.
  [[nodiscard]] bool custom_range() const { return custom_range_; }
  void set_custom_range(bool on) { custom_range_ = on; }
  [[nodiscard]] int front_sorting_order() const { return front_order_; }
  void set_front_sorting_order(int order) { front_order_ = order; }
  [[nodiscard]] int back_sorting_order() const { return back_order_; }
  void set_back_sorting_order(int order) { back_order_ = order; }

 private:
  std::optional<Sprite> sprite_;
  float alpha_cutoff_ = 0.2f;
  bool custom_range_ = false;
  int front_order_ = 0;
  int back_order_ = 0;
};

}  // namespace engine
