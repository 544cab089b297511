#pragma once
#include <optional>
#include <span>
#include <vector>

#include "platform/core/math.h"

// The soft-rope simulation shared by the hoses, pipes and cables: a chain of points moved by Verlet
// integration under a light gravity and held together by repeated distance corrections.
namespace verlet {

// One point of a rope: where it is and where it was one physics step earlier.
struct RopeSegment {
  engine::Vec2 posNow;
  engine::Vec2 posOld;
  explicit RopeSegment(engine::Vec2 at) : posNow(at), posOld(at) {}
};

// How one kind of rope moves.
struct RopeMotion {
  float gravity;     // added as gravity × Δt to each free point per step (not gravity × Δt²)
  int first_free;    // points below this index are moved by the pins and corrections only
};

inline constexpr int kConstraintPasses = 50;

// Points hanging straight down from the anchor, each `spacing` below the last, at rest.
void build_points(std::vector<RopeSegment>& points, engine::Vec2 anchor, int count, float spacing);

// The number of points a rope simulates and draws: what it asks for, but no more than it has.
[[nodiscard]] int active_count(int asked, std::size_t built);

// What holds the rope's ends during one step.
struct Pins {
  engine::Vec2 start;                 // point 0
  std::optional<engine::Vec2> end;    // the last point of the list (not of the active ones)
};

// How a step runs its passes. Every way gives the same points to the bit: `fastest` takes the widest
// registers the processor has for ropes of up to 128 active points, `in_place` works on the points
// four pairs at a time, as `fastest` does where wider registers are missing.
enum class PassPath { fastest, in_place };

// One physics step: integrates the free active points, then runs `passes` constraint passes. Allocates
// nothing.
void step(std::span<RopeSegment> points, int active, float rest_length, const RopeMotion& motion, double dt,
          const Pins& pins, int passes = kConstraintPasses, PassPath path = PassPath::fastest);

// Everything a step reads besides the points.
struct StepInputs {
  int active = 0;
  float rest_length = 0;
  RopeMotion motion{0, 0};
  double dt = 0;
  Pins pins;
};

// Steps a rope, leaving out the steps that cannot change it. A step is a function of the points and its
// inputs alone, so once a step has left every point exactly where it found it (bit for bit), the same
// step from the same points would do so again: while neither the points nor the inputs change, the rope
// rests and nothing is computed. A hanging hose spends most of its life so.
class RestingStepper {
 public:
  void step(std::vector<RopeSegment>& points, const StepInputs& inputs);
  [[nodiscard]] bool resting() const { return resting_; }

 private:
  bool resting_ = false;
  std::vector<RopeSegment> before_;  // the points as the last step found them
  StepInputs last_;
};

// One constraint pass: pins first, then each neighbour pair in order, with the values already corrected.
void constrain(std::span<RopeSegment> points, int active, float rest_length, const Pins& pins);

}  // namespace verlet
