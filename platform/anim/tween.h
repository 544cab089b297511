#pragma once
// The fluent tween library:
//   tween::local_move_x(holder.transform(), -235, 5).set_ease(Ease::Linear).on_complete([this] { arrive(); });
// A tween belongs to the object whose transform or component it animates; control calls by object reach
// every tween of that object and its components. Times are seconds of scaled time unless set_update says
// otherwise, and all of them run faster or slower with tween::set_time_scale.
#include <string_view>

#include "platform/anim/tween_handle.h"
#include "platform/core/math.h"

namespace engine {

class AlphaAnimatable;
class Component;
class FillAnimatable;
class GameObject;
class Transform;
class VolumeAnimatable;

// The object a control call names: an object, its transform or one of its components.
class TweenTarget {
 public:
  TweenTarget(const GameObject& object) : object_(&object) {}  // NOLINT: implicit on purpose
  TweenTarget(const Transform& transform);                     // NOLINT
  TweenTarget(const Component& component);                     // NOLINT
  [[nodiscard]] const GameObject& object() const { return *object_; }

 private:
  const GameObject* object_;
};

namespace tween {

// Moves, world and local, of all axes or of one.
TweenHandle move(Transform& transform, Vec3 to, double duration);
TweenHandle move_x(Transform& transform, float to, double duration);
TweenHandle move_y(Transform& transform, float to, double duration);
TweenHandle move_z(Transform& transform, float to, double duration);
TweenHandle local_move(Transform& transform, Vec3 to, double duration);
TweenHandle local_move_x(Transform& transform, float to, double duration);
TweenHandle local_move_y(Transform& transform, float to, double duration);
TweenHandle local_move_z(Transform& transform, float to, double duration);

// Rotations in degrees (euler x, y, z).
TweenHandle rotate(Transform& transform, Vec3 to, double duration, RotateMode mode = RotateMode::Fast);
TweenHandle local_rotate(Transform& transform, Vec3 to, double duration, RotateMode mode = RotateMode::Fast);

// Local scale, of all axes, uniform, or of one axis.
TweenHandle scale(Transform& transform, Vec3 to, double duration);
TweenHandle scale(Transform& transform, float uniform, double duration);
TweenHandle scale_x(Transform& transform, float to, double duration);
TweenHandle scale_y(Transform& transform, float to, double duration);
TweenHandle scale_z(Transform& transform, float to, double duration);

// Jumps to a position: `jumps` hops of `power` units high over the whole duration.
TweenHandle jump(Transform& transform, Vec3 to, float power, int jumps, double duration);
TweenHandle local_jump(Transform& transform, Vec3 to, float power, int jumps, double duration);

// Shakes the local position around where it is and comes back to it. Vibrato: shakes per second;
// randomness: degrees (0..180) by which each shake's direction may differ from the opposite of the last.
TweenHandle shake_position(Transform& transform, double duration, Vec3 strength, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fade_out = true);
TweenHandle shake_position(Transform& transform, double duration, float strength = 1, int vibrato = 10,
                           float randomness = 90, bool snapping = false, bool fade_out = true);

// Properties of components; the component must belong to a scene object.
TweenHandle fade(AlphaAnimatable& target, float alpha, double duration);
TweenHandle fill(FillAnimatable& target, float amount, double duration);
TweenHandle fade_volume(VolumeAnimatable& target, float volume, double duration);

// Control of every tween of a target, of an id, or of both; each returns how many tweens it reached.
// Kill without completing calls no completion; with completing, the tweens jump to their end first.
int kill(TweenTarget target, bool complete = false);
int kill(std::string_view id, bool complete = false);
int pause(TweenTarget target);
int pause(std::string_view id);
int pause(TweenTarget target, std::string_view id);
int play(TweenTarget target);
int play(std::string_view id);
int play(TweenTarget target, std::string_view id);
int restart(TweenTarget target, bool include_delay = true);  // from their start values, delays replayed
int restart(std::string_view id, bool include_delay = true);
int restart(TweenTarget target, std::string_view id, bool include_delay = true);
// A written id names the id: without these, a literal would turn into the flag of the target-wide
// calls above and reach every tween of the target.
inline int restart(TweenTarget target, const char* id, bool include_delay = true) {
  return restart(target, std::string_view(id), include_delay);
}
int kill(TweenTarget target, const char* id) = delete;  // no kill by target and id: kill the id, or the target
int complete(TweenTarget target);
[[nodiscard]] int count(TweenTarget target);  // the target's tweens that have not ended

// The library's own time scale (1 by default); it outlives scene changes.
void set_time_scale(double scale);
[[nodiscard]] double time_scale();

}  // namespace tween
}  // namespace engine
