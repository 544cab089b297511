#pragma once
#include "platform/core/component.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"

namespace engine {

class Camera;
class GameObject;

// The root of a UI tree. Its rectangle covers the whole screen (engine.device()), in canvas units that
// map to screen pixels by the scale factor. A screen overlay (and a camera or world canvas that has no
// camera) is laid out straight on the screen: its centre is the screen's centre. A camera or world
// canvas with a camera is seen through that camera where its transform puts it in the world (the scene
// data places it; the main camera stands in when none is set). With
// ScaleWithScreenSize the factor follows the reference resolution, blending the width and height ratios
// logarithmically by match_width_or_height (0 width, 1 height), as the phone engine's canvas scaler does.
class Canvas : public Component {
 public:
  enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

  [[nodiscard]] RenderMode render_mode() const { return render_mode_; }
  void set_render_mode(RenderMode mode);
  [[nodiscard]] int sort_order() const { return sort_order_; }
  void set_sort_order(int order);
  // A nested canvas draws with its own sort order only when it overrides sorting.
  [[nodiscard]] bool override_sorting() const { return override_sorting_; }
  void set_override_sorting(bool on);

  [[nodiscard]] ScaleMode scale_mode() const { return scale_mode_; }
  void set_scale_mode(ScaleMode mode);
  [[nodiscard]] Vec2 reference_resolution() const { return reference_resolution_; }
  void set_reference_resolution(Vec2 resolution);
  [[nodiscard]] float match_width_or_height() const { return match_; }
  void set_match_width_or_height(float match);
  [[nodiscard]] float constant_scale_factor() const { return constant_scale_; }
  void set_constant_scale_factor(float factor);

  [[nodiscard]] float scale_factor() const;  // screen pixels per canvas unit
  [[nodiscard]] Vec2 screen_size() const;    // pixels
  [[nodiscard]] Vec2 size() const;           // canvas units covering the screen

  // The camera of a camera or world canvas: the one set, else the main camera; null for an overlay.
  [[nodiscard]] Camera* camera() const;
  void set_world_camera(Camera* camera);
  // Depth in front of the camera at which a camera canvas turns screen points into world points.
  [[nodiscard]] float plane_distance() const { return plane_distance_; }
  void set_plane_distance(float distance);
  // A world point to screen pixels (origin bottom-left), and a pixel to a world point on the canvas.
  [[nodiscard]] Vec2 world_to_screen(Vec3 world) const;
  [[nodiscard]] Vec3 screen_to_world(Vec2 pixel) const;

  [[nodiscard]] bool is_root() const;
  [[nodiscard]] Canvas* root_canvas();
  // The sort order the canvas draws with (its own, or the one of the canvas it inherits from).
  [[nodiscard]] int effective_sort_order();
  // The nearest canvas on or above the object; null when none.
  [[nodiscard]] static Canvas* nearest(const GameObject& object);

  ~Canvas() override;
  // Adds the object's RectTransform when it has none; lists the canvas among the object's UI parts.
  void on_attached() override;

 private:
  RenderMode render_mode_ = RenderMode::ScreenSpaceOverlay;
  int sort_order_ = 0;
  bool override_sorting_ = false;
  ScaleMode scale_mode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 reference_resolution_{1920, 1080};
  float match_ = 0;
  float constant_scale_ = 1;
  Ref<Camera> world_camera_;
  float plane_distance_ = 100;
  // The last factor worked out and what it was worked out from: screen points are mapped often.
  struct ScaleMemo {
    Vec2 screen{-1, -1}, reference;
    float match = 0, factor = 1;
  };
  mutable ScaleMemo scale_memo_;
};

}  // namespace engine
