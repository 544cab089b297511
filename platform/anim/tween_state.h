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

// One tween of the fluent library. The manager owns it; handles reach it weakly.
struct TweenState {
  // Identity and liveness: the object the tween belongs to (the owner of the component it animates),
  // and the life of the thing it writes; once that is dead the tween ends without callbacks.
  GameObject* target = nullptr;
  std::shared_ptr<LifeToken> life;
  std::string id;

  // What it writes.
  TweenProperty property = TweenProperty::LocalPosition;
  TweenShape shape = TweenShape::Straight;
  Transform* transform = nullptr;
  AlphaAnimatable* alpha = nullptr;
  FillAnimatable* fill = nullptr;
  VolumeAnimatable* volume = nullptr;
  unsigned axes = 0b111;  // x, y, z bits: the components the tween writes
  RotateMode rotate_mode = RotateMode::Fast;
  bool relative = false;
  Vec3 end{};

  // Values fixed when the tween starts (after its delay): value = from + change * eased.
  Vec3 from{}, change{};
  float jump_power = 0;
  int jump_count = 1;
  Vec3 shake_strength{};
  int shake_vibrato = 10;
  float shake_randomness = 90;
  bool shake_snapping = false;
  bool shake_fade_out = true;
  std::vector<Vec3> shake_points;

  // Timing.
  double duration = 0;
  double delay = 0;
  double delay_elapsed = 0;
  double elapsed = 0;  // time played since the start, across loops
  int loops = 1;       // -1: endless
  LoopType loop_type = LoopType::Restart;
  Ease ease = kDefaultEase;
  TweenClock clock = TweenClock::Scaled;
  long hold_frame = -1;  // created or restarted in this frame: it first advances in the next one
  double carry = 0;      // made by a completion: the time its maker ran past its end, added at first
  TweenClock carry_clock = TweenClock::Scaled;

  // State.
  bool auto_kill = true;
  bool started = false;  // its delay is over and its start values are taken
  bool paused = false;
  bool completed = false;
  bool killed = false;

  std::function<void()> on_complete;
  std::function<void()> on_kill;
};

}  // namespace engine
