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

// What a tween writes; it also picks the setter the frame calls, so the common ones need no indirection.
enum class TweenProperty : std::uint8_t { Position, LocalPosition, Rotation, LocalRotation, LocalScale, Alpha, Fill, Volume };

// The path between the start and end value.
enum class TweenShape : std::uint8_t { Straight, Jump, Shake };

// The part of a tween a frame reads and writes: a small plain record, kept with the other running
// tweens in one dense array in the order they were made. Value = from + change * eased share.
struct TweenRecord {
  double elapsed = 0;  // time played since the start, across loops
  double duration = 0;
  Vec3 from{}, change{};  // fixed when the tween starts (after its delay)
  union Target {
    Transform* transform;
    AlphaAnimatable* alpha;
    FillAnimatable* fill;
    VolumeAnimatable* volume;
  } target{nullptr};  // which member holds it follows from the property
  long hold_frame = -1;      // created or restarted in this frame: it first advances in the next one
  std::uint32_t slot = 0;    // its slot: where its details are and what handles name
  int loops = 1;             // -1: endless
  int loop_hint = 0;         // the loop it was last found in: where the next frame looks first
  TweenProperty property = TweenProperty::LocalPosition;
  Ease ease = kDefaultEase;
  LoopType loop_type = LoopType::Restart;
  TweenShape shape = TweenShape::Straight;
  TweenClock clock = TweenClock::Scaled;
  std::uint8_t axes = 0b111;  // x, y, z bits: the components the tween writes
  bool killed = false;
  bool paused = false;
  bool completed = false;
  bool started = false;  // its start values are taken
  bool waiting = true;   // a carry, a delay or its start may still be due: the frame looks at its details
};

// The rest of a tween, read when it is made, starts, completes, is killed or is looked up.
struct TweenDetails {
  // Liveness: the life of the thing it writes; once that is dead the tween ends without callbacks.
  std::shared_ptr<LifeToken> life;
  // Identity: the object the tween belongs to (the owner of the component it animates) and its id.
  GameObject* target = nullptr;
  std::string id;

  bool auto_kill = true;
  bool relative = false;
  RotateMode rotate_mode = RotateMode::Fast;
  Vec3 end{};

  double delay = 0;
  double delay_elapsed = 0;
  double carry = 0;  // made by a completion: the time its maker ran past its end, added at first
  TweenClock carry_clock = TweenClock::Scaled;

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

  std::uint32_t index = 0;       // where its record is in the manager's dense array
  std::uint32_t generation = 0;  // grows each time the manager's slot holding it is used again
};

// A tween as its maker describes it, before the manager files its two parts.
struct NewTween {
  TweenRecord record;
  TweenDetails details;
};

}  // namespace engine
