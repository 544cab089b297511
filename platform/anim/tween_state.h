#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/ease.h"
#include "platform/anim/tween_types.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

class GameObject;
class Transform;
class AlphaAnimatable;
class FillAnimatable;
class VolumeAnimatable;

// What a tween writes.
enum class TweenProperty { Position, LocalPosition, Rotation, LocalRotation, LocalScale, Alpha, Fill, Volume };

// The path between the start and end value.
enum class TweenShape { Straight, Jump, Shake };

// One tween of the fluent library: a plain record the manager keeps in its own contiguous storage;
// handles reach it by slot and generation. The fields a frame reads come first.
struct TweenState {
  // Liveness: the life of the thing it writes; once that is dead the tween ends without callbacks.
  std::shared_ptr<LifeToken> life;

  // State.
  bool killed = false;
  bool paused = false;
  bool completed = false;
  bool started = false;  // its delay is over and its start values are taken
  bool auto_kill = true;
  bool relative = false;
  TweenClock clock = TweenClock::Scaled;
  TweenClock carry_clock = TweenClock::Scaled;
  long hold_frame = -1;  // created or restarted in this frame: it first advances in the next one
  double carry = 0;      // made by a completion: the time its maker ran past its end, added at first

  // Timing.
  double duration = 0;
  double delay = 0;
  double delay_elapsed = 0;
  double elapsed = 0;  // time played since the start, across loops
  int loops = 1;       // -1: endless
  LoopType loop_type = LoopType::Restart;
  Ease ease = kDefaultEase;

  // What it writes. Values fixed when the tween starts (after its delay): value = from + change * eased.
  TweenProperty property = TweenProperty::LocalPosition;
  TweenShape shape = TweenShape::Straight;
  unsigned axes = 0b111;  // x, y, z bits: the components the tween writes
  Vec3 from{}, change{};
  Transform* transform = nullptr;
  AlphaAnimatable* alpha = nullptr;
  FillAnimatable* fill = nullptr;
  VolumeAnimatable* volume = nullptr;
  RotateMode rotate_mode = RotateMode::Fast;
  Vec3 end{};

  // Identity: the object the tween belongs to (the owner of the component it animates) and its id.
  GameObject* target = nullptr;
  std::string id;

  // Jumps and shakes.
  float jump_power = 0;
  int jump_count = 1;
  Vec3 shake_strength{};
  int shake_vibrato = 10;
  float shake_randomness = 90;
  bool shake_snapping = false;
  bool shake_fade_out = true;
  std::vector<Vec3> shake_points;

  std::function<void()> on_complete;
  std::function<void()> on_kill;

  std::uint32_t generation = 0;  // grows each time the manager's slot holding it is used again
};

}  // namespace engine
