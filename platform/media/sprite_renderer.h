#pragma once
#include <optional>
#include <string>

#include "platform/core/animatable.h"
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/media/sprite.h"

namespace engine {

// Draws a sprite in the scene (nothing is drawn here; the state is kept). Its colour's alpha is what
// fades animate. A sprite renderer is visible when it has a sprite, is enabled and its object is active.
class SpriteRenderer : public Component, public AlphaAnimatable {
 public:
  [[nodiscard]] const std::optional<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
  [[nodiscard]] Color color() const { return color_; }
  void set_color(Color color) { color_ = color; }
  [[nodiscard]] float alpha() const override { return color_.a; }
  void set_alpha(float alpha) override { color_.a = alpha; }

  [[nodiscard]] bool flip_x() const { return flip_x_; }
  void set_flip_x(bool on) { flip_x_ = on; }
  [[nodiscard]] bool flip_y() const { return flip_y_; }
  void set_flip_y(bool on) { flip_y_ = on; }
  [[nodiscard]] const std::string& sorting_layer() const { return sorting_layer_; }
  void set_sorting_layer(std::string layer) { sorting_layer_ = std::move(layer); }
  [[nodiscard]] int sorting_order() const { return sorting_order_; }
  void set_sorting_order(int order) { sorting_order_ = order; }

  [[nodiscard]] bool is_visible() const { return sprite_.has_value() && is_active_and_enabled(); }

 private:
  std::optional<Sprite> sprite_;
  Color color_{};
  bool flip_x_ = false;
  bool flip_y_ = false;
  std::string sorting_layer_ = "Default";
  int sorting_order_ = 0;
};

}  // namespace engine
