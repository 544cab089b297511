#pragma once
#include <vector>

#include "platform/core/component.h"
#include "platform/core/engine_system.h"
#include "platform/core/math.h"

namespace engine {

// An orthographic camera looking down +z at the scene (smaller z is nearer). It shows
// 2 × orthographic_size units of height around its position, and as much width as the screen's
// aspect allows, so the same world region stays in view whatever the screen size. Pixels are screen
// pixels, origin bottom-left (engine.device() gives the screen size). Rotation is not supported.
class Camera : public Component {
 public:
  [[nodiscard]] float orthographic_size() const { return orthographic_size_; }
  void set_orthographic_size(float half_height) { orthographic_size_ = half_height; }  // world units

  // A pixel (z: distance in front of the camera) to a world point, and back (z: distance in front).
  [[nodiscard]] Vec3 screen_to_world_point(Vec3 pixel) const;
  [[nodiscard]] Vec3 world_to_screen_point(Vec3 world) const;
  [[nodiscard]] float world_units_per_pixel() const;

  // The first enabled camera on an active object tagged "MainCamera", else the first enabled camera;
  // null when the scene has none.
  [[nodiscard]] static Camera* main(const Engine& engine);
  [[nodiscard]] static Camera* main();  // of the current engine

  void on_enable() override;
  void on_disable() override;

 private:
  float orthographic_size_ = 5;
};

// The engine's enabled cameras on active objects, in the order they became so; Camera::main reads it.
class CameraList : public EngineSystem {
 public:
  explicit CameraList(Engine& /*engine*/) {}
  [[nodiscard]] const std::vector<Camera*>& cameras() const { return cameras_; }
  void add(Camera& camera) { cameras_.push_back(&camera); }
  void remove(Camera& camera) { std::erase(cameras_, &camera); }

 private:
  std::vector<Camera*> cameras_;
};

}  // namespace engine
