#pragma once

namespace engine {

// Properties that tweens animate on components other than the transform. The media and UI components
// implement the ones they have; the tween library finds them on the target object.
class AlphaAnimatable {  // sprite renderer, image, text, canvas group
 public:
  virtual ~AlphaAnimatable() = default;
  [[nodiscard]] virtual float alpha() const = 0;
  virtual void set_alpha(float alpha) = 0;
};

class FillAnimatable {  // image fill amount, 0..1
 public:
  virtual ~FillAnimatable() = default;
  [[nodiscard]] virtual float fill_amount() const = 0;
  virtual void set_fill_amount(float amount) = 0;
};

class VolumeAnimatable {  // audio source volume, 0..1
 public:
  virtual ~VolumeAnimatable() = default;
  [[nodiscard]] virtual float volume() const = 0;
  virtual void set_volume(float volume) = 0;
};

}  // namespace engine
