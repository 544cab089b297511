#pragma once
#include <optional>

#include "platform/core/animatable.h"
#include "platform/media/sprite.h"
#include "platform/ui/widgets/graphic.h"

namespace engine {

// A UI picture. A filled image shows fill_amount (0..1) of itself, which fill tweens animate.
class Image : public Graphic, public FillAnimatable {
 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  [[nodiscard]] const std::optional<Sprite>& sprite() const { return sprite_; }
  void set_sprite(std::optional<Sprite> sprite) { sprite_ = std::move(sprite); }
  [[nodiscard]] Type type() const { return type_; }
  void set_type(Type type) { type_ = type; }
  [[nodiscard]] FillMethod fill_method() const { return fill_method_; }
  void set_fill_method(FillMethod method) { fill_method_ = method; }
  [[nodiscard]] int fill_origin() const { return fill_origin_; }
  void set_fill_origin(int origin) { fill_origin_ = origin; }
  [[nodiscard]] bool fill_clockwise() const { return fill_clockwise_; }
  void set_fill_clockwise(bool on) { fill_clockwise_ = on; }
  [[nodiscard]] float fill_amount() const override { return fill_amount_; }
  void set_fill_amount(float amount) override;  // clamped to 0..1
  [[nodiscard]] bool preserve_aspect() const { return preserve_aspect_; }
  void set_preserve_aspect(bool on) { preserve_aspect_ = on; }

  // Sizes the rectangle to the sprite's size (anchors collapsed to anchor_min, as the engine does).
  // Without a sprite nothing changes.
  void set_native_size();

 private:
  std::optional<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fill_method_ = FillMethod::Radial360;
  int fill_origin_ = 0;
  bool fill_clockwise_ = true;
  float fill_amount_ = 1;
  bool preserve_aspect_ = false;
};

}  // namespace engine
