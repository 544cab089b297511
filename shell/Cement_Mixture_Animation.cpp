#include "shell/Cement_Mixture_Animation.h"

#include <cmath>
#include <numbers>

#include "platform/anim/tween.h"
#include "platform/core/transform.h"

using namespace engine;

namespace {

struct Quaternion {
  float x, y, z, w;
};

// The engine's rotation order: z, then x, then y.
Quaternion quaternion_from_euler(Vec3 degrees) {
  const float k = std::numbers::pi_v<float> / 360.0f;  // half-angle in radians per degree
  const float cx = std::cos(degrees.x * k), sx = std::sin(degrees.x * k);
  const float cy = std::cos(degrees.y * k), sy = std::sin(degrees.y * k);
  const float cz = std::cos(degrees.z * k), sz = std::sin(degrees.z * k);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

}  // namespace

void Cement_Mixture_Animation::start() {
  Transform& t = transform();
  if (isScale_Enable_X)
    tween::scale_x(t, Ending_Animation_Scale.x, Animation_Time_Scale_X).set_ease(Ease::InOutSine).set_loops(-1, LoopType_Scale_X);
  if (isScale_Enable_Y)
    tween::scale_y(t, Ending_Animation_Scale.y, Animation_Time_Scale_Y).set_ease(Ease::InOutSine).set_loops(-1, LoopType_Scale_Y);
  // The other two axes take the components of the current rotation as a quaternion (all 0 when the
  // object is not rotated, which is how the scenes use it).
  const Quaternion q = quaternion_from_euler(t.local_euler_angles());
  const float c = q.x, a = q.y, b = q.z;
  if (isRotate_Enable_X)
    tween::local_rotate(t, {Ending_Animation_Rotate.x, a, b}, Animation_Time_Rotate_X, RotateMode::Fast)
        .set_ease(Ease::Linear).set_loops(-1, LoopType_Rotate_X);
  if (isRotate_Enable_Y)
    tween::local_rotate(t, {c, Ending_Animation_Rotate.y, b}, Animation_Time_Rotate_Y, RotateMode::Fast)
        .set_ease(Ease::Linear).set_loops(-1, LoopType_Rotate_Y);
  if (isRotate_Enable_Z)
    tween::local_rotate(t, {c, a, Ending_Animation_Rotate.z}, Animation_Time_Rotate_Z, RotateMode::FastBeyond360)
        .set_ease(Ease::Linear).set_loops(-1, LoopType_Rotate_Z);
}
