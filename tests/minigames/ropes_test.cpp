/*
 * Tests the Verlet rope at three levels: the free functions on plain point lists, the stepper that
 * leaves out the steps of a resting rope, and the rope behaviours in a booted scene. A step first
 * integrates the free points from posNow and posOld, then runs passes that set the pins and pull
 * neighbouring pairs back to rest length. Faster ways of stepping are compared with the plain one
 * bit for bit, so even a reordered sum can fail here. The scene tests read the same point lists
 * through ropeSegments after running frames.
 */
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

#include <gtest/gtest.h>

#include "minigames/ropes/Rope.h"
#include "minigames/ropes/RopeBridge.h"
#include "minigames/ropes/RopePipeScript.h"
#include "minigames/ropes/boneRopeEffect.h"
#include "minigames/ropes/verlet_rope.h"
#include "platform/core/camera.h"
#include "platform/core/facades.h"
#include "platform/device/input_system.h"
#include "platform/ui/widgets/image.h"
#include "support/test_engine.h"

using namespace engine;
using verlet::RopeSegment;

namespace {

// A quarter is exact in binary, so built positions such as -0.25 and -0.5 can be compared with ==
// instead of a tolerance.
constexpr float kLength = 0.25f;
constexpr double kDt = 0.02;
// Gravity 1 downwards, and point 1 as the first that is integrated; point 0 belongs to the pin.
constexpr verlet::RopeMotion kHanging{1, 1};

// Gives (0, 0), (0, -0.25) and (0, -0.5) with posOld equal to posNow, so the rope starts without
// speed.
std::vector<RopeSegment> three_points() {
  std::vector<RopeSegment> points;
  verlet::build_points(points, {0, 0}, 3, kLength);
  return points;
}

// --- The simulation, against hand-computed numbers --------------------------------------------------

TEST(VerletRope, BuildsPointsStraightDownAtRest) {
  const auto points = three_points();
  ASSERT_EQ(points.size(), 3u);
  EXPECT_EQ(points[2].posNow, (Vec2{0, -0.5f}));
  for (const RopeSegment& p : points) EXPECT_EQ(p.posNow, p.posOld);
}

TEST(VerletRope, AHangingThreePointStepFallsByGravityTimesDtAndIsPulledBack) {
  // Gravity 1 × 0.02 moves both free points 0.02 down; each pass halves what is left of the stretch.
  auto one_pass = three_points();
  // Integration takes the points to -0.27 and -0.52. Pair 0 moves only point 1, back to -0.25,
  // because point 0 is pinned. Pair 1 is then 0.27 long, 0.02 too much, and each side takes half:
  // -0.26 and -0.51.
  verlet::step(one_pass, 3, kLength, kHanging, kDt, {{0, 0}, std::nullopt}, 1);
  EXPECT_NEAR(one_pass[1].posNow.y, -0.26f, 1e-6);
  EXPECT_NEAR(one_pass[2].posNow.y, -0.51f, 1e-6);

  // Without a pass count the step runs its default number of passes, enough here to bring both
  // pairs within 1e-6 of rest length.
  auto full = three_points();
  verlet::step(full, 3, kLength, kHanging, kDt, {{0, 0}, std::nullopt});
  EXPECT_EQ(full[0].posNow, (Vec2{0, 0})) << "the pin is exact";
  EXPECT_NEAR((full[0].posNow - full[1].posNow).length(), kLength, 1e-6);
  EXPECT_NEAR((full[1].posNow - full[2].posNow).length(), kLength, 1e-6);
  // The corrections write posNow alone. If they touched posOld as well, the speed of the next
  // step, which is the difference of the two, would change.
  EXPECT_EQ(full[1].posOld, (Vec2{0, -0.25f})) << "posOld keeps the position before the step";
  EXPECT_EQ(full[0].posOld, (Vec2{0, 0}));
}

TEST(VerletRope, APinnedEndPassMovesTheMiddlePointHalfWayOnEachSide) {
  // End pinned at (0.6, 0). Pair 0 puts point 1 back at (0, -0.25); pair 1 is 0.65 long, 0.4 too long,
  // and moves each side 0.2 along it.
  auto points = three_points();
  // The end pin is set at the start of the pass and then shares the correction of pair 1, so after
  // a single pass point 2 is near (0.415, -0.077) and not at the pin. Point 1 ends near (0.185,
  // -0.173).
  verlet::step(points, 3, kLength, kHanging, kDt, {{0, 0}, Vec2{0.6f, 0}}, 1);
  EXPECT_NEAR(points[1].posNow.x, 0.6f / 0.65f * 0.2f, 1e-5);
  EXPECT_NEAR(points[1].posNow.y, -0.25f + 0.25f / 0.65f * 0.2f, 1e-5);
  EXPECT_NEAR(points[2].posNow.x, 0.6f - 0.6f / 0.65f * 0.2f, 1e-5);
  EXPECT_NEAR(points[2].posNow.y, -0.25f / 0.65f * 0.2f, 1e-5);
}

TEST(VerletRope, CoincidentPointsStayFiniteAndARestLengthPairDoesNotMove) {
  // All three points coincide, so each pair has length 0 and dividing by it to get a direction
  // would give NaN, which later passes would spread along the rope.
  std::vector<RopeSegment> points(3, RopeSegment({1, 1}));
  verlet::constrain(points, 3, kLength, {{1, 1}, std::nullopt});
  for (const RopeSegment& p : points) EXPECT_EQ(p.posNow, (Vec2{1, 1})) << "no direction, no move";
  // Gravity drops points 1 and 2 to (1, 0.98) while point 0 stays at the pin, so pair 0 now has a
  // direction and pushes its points apart. Only finiteness is asked of the result.
  verlet::step(points, 3, kLength, kHanging, kDt, {{1, 1}, std::nullopt});
  for (const RopeSegment& p : points) {
    EXPECT_TRUE(std::isfinite(p.posNow.x) && std::isfinite(p.posNow.y));
  }

  // A pair at rest length has an error of exactly 0, so the comparison is exact: a correction that
  // left even a rounding trace would make a still rope creep.
  auto exact = three_points();
  verlet::constrain(exact, 3, kLength, {{0, 0}, std::nullopt});
  EXPECT_EQ(exact[1].posNow, (Vec2{0, -0.25f}));
  EXPECT_EQ(exact[2].posNow, (Vec2{0, -0.5f}));
}

// A step runs its passes overlapped, in wide registers where the processor has them; each point must
// still end exactly where the same passes run one after the other leave it, on every path, for every
// way the ends are held and every length of rope.
struct PassOrderCase {
  const char* name;
  // The list holds built points, of which the first active are stepped and corrected; first_free
  // is the lowest index that gravity and speed move. The end pin acts on the last built point even
  // when that lies beyond the active ones.
  int built, active, first_free, passes;
  std::optional<Vec2> end;
};

class VerletPassOrder : public testing::TestWithParam<PassOrderCase> {};

TEST_P(VerletPassOrder, AStepEndsWhereTheSamePassesOneAfterTheOtherEnd) {
  const PassOrderCase& c = GetParam();
  // Both paths are named, so the in-place one is tested even on a processor where fastest picks
  // another.
  for (const verlet::PassPath path : {verlet::PassPath::fastest, verlet::PassPath::in_place}) {
    SCOPED_TRACE(path == verlet::PassPath::fastest ? "fastest" : "in place");
    std::vector<RopeSegment> stepped;
    verlet::build_points(stepped, {0, 0}, c.built, kLength);
    // Speed is posNow minus posOld, so point i starts with (-0.03 sin i, -0.01) per step, a
    // different sideways push for each neighbour.
    for (std::size_t i = 0; i < stepped.size(); ++i)  // a bent, moving rope, so every pass has work
      stepped[i].posOld = stepped[i].posNow + Vec2{0.03f * std::sin(static_cast<float>(i)), 0.01f};
    std::vector<RopeSegment> passed = stepped;
    const verlet::RopeMotion motion{1, c.first_free};
    const verlet::Pins pins{{0.2f, 0.1f}, c.end};

    // Each round starts from the previous result, so a wrong posOld, which shows in no position of
    // its own step, would shift the next one.
    for (int round = 0; round < 3; ++round) {
      verlet::step(stepped, c.active, kLength, motion, kDt, pins, c.passes, path);
      // With 0 passes a step only integrates; the loop below then adds the passes singly. This is
      // the reference that the overlapped passes must match.
      verlet::step(passed, c.active, kLength, motion, kDt, pins, 0);
      for (int pass = 0; pass < c.passes; ++pass) verlet::constrain(passed, c.active, kLength, pins);
    }
    for (std::size_t i = 0; i < stepped.size(); ++i) {
      // Comparing the bits of both floats at once also tells 0 from -0, which == would let
      // through.
      EXPECT_EQ(std::bit_cast<std::uint64_t>(stepped[i].posNow), std::bit_cast<std::uint64_t>(passed[i].posNow))
          << "point " << i;
      EXPECT_EQ(stepped[i].posOld, passed[i].posOld) << "point " << i;
    }
  }
}

// The cases vary what the overlapping depends on: odd and even point counts, ropes of only 3 or 4
// points, few passes over many pairs, and lengths on both sides of 128. With 35 built and 20
// active, the pinned point 34 lies outside the 19 corrected pairs. With first_free 2, point 1
// moves only through corrections.
INSTANTIATE_TEST_SUITE_P(
    Ends, VerletPassOrder,
    testing::Values(PassOrderCase{"FuelHosePinnedAtBothEnds", 35, 35, 1, 50, Vec2{4, -1}},
                    PassOrderCase{"HangingFree", 35, 35, 1, 50, std::nullopt},
                    PassOrderCase{"EndPinBeyondTheActivePoints", 35, 20, 1, 50, Vec2{4, -1}},
                    PassOrderCase{"FirstTwoPointsNotIntegrated", 12, 12, 2, 7, Vec2{1, 0.5f}},
                    PassOrderCase{"ThreePointsTwoPasses", 3, 3, 1, 2, Vec2{0.6f, 0}},
                    PassOrderCase{"FourPointsPinned", 4, 4, 1, 50, Vec2{0.3f, -0.2f}},
                    PassOrderCase{"EvenCountPinned", 36, 36, 1, 50, Vec2{4, -1}},
                    PassOrderCase{"FewPassesOverALongRope", 60, 60, 1, 3, Vec2{6, 1}},
                    PassOrderCase{"LongestInWideRegisters", 128, 128, 1, 50, Vec2{20, -3}},
                    PassOrderCase{"LongerThanTheWideRegistersHold", 131, 131, 1, 50, Vec2{20, -3}}),
    [](const testing::TestParamInfo<PassOrderCase>& info) { return info.param.name; });

// Pairs with no direction or exactly at rest length must not move in a step either, wherever they sit
// along a long rope.
TEST(VerletRope, AStepLeavesCoincidentAndRestLengthPairsWhereTheSamePassesOneAfterTheOtherDo) {
  std::vector<RopeSegment> stepped;
  verlet::build_points(stepped, {0, 0}, 35, kLength);  // all pairs at rest length
  // Points 10 to 19 all move to y = -2.5 while point 20 stays at -5. The pair between 19 and 20 is
  // thus 2.25 too long and pulls the run apart from its lower end, pass by pass.
  for (std::size_t i = 10; i < 20; ++i) stepped[i] = RopeSegment{stepped[10].posNow};  // coincident run
  std::vector<RopeSegment> passed = stepped;
  // Gravity 0 keeps integration from disturbing the rope, so the pairs enter the first pass
  // exactly coincident or exactly at rest length.
  const verlet::RopeMotion motion{0, 1};
  const verlet::Pins pins{{0, 0}, std::nullopt};

  verlet::step(stepped, 35, kLength, motion, kDt, pins, 50);
  verlet::step(passed, 35, kLength, motion, kDt, pins, 0);
  for (int pass = 0; pass < 50; ++pass) verlet::constrain(passed, 35, kLength, pins);
  for (std::size_t i = 0; i < stepped.size(); ++i) {
    // Compared by value, unlike the pass-order test above: here a zero may differ in sign.
    EXPECT_EQ(stepped[i].posNow, passed[i].posNow) << "point " << i;
    EXPECT_TRUE(std::isfinite(stepped[i].posNow.x) && std::isfinite(stepped[i].posNow.y)) << "point " << i;
  }
}

TEST(VerletRope, WithOneActivePointOnlyThePinsAct) {
  auto points = three_points();
  // One active point makes no pair, and the first free index 1 is not below the active count, so
  // neither integration nor correction has anything to do. Both pins are still set.
  verlet::step(points, 1, kLength, kHanging, kDt, {{0.1f, 0}, Vec2{2, 2}});
  EXPECT_EQ(points[0].posNow, (Vec2{0.1f, 0}));
  EXPECT_EQ(points[1].posNow, (Vec2{0, -0.25f})) << "not integrated, not corrected";
  EXPECT_EQ(points[2].posNow, (Vec2{2, 2})) << "the last list point is pinned";
  // 40 points asked for with 35 built gives 35; a larger count would index past the list.
  EXPECT_EQ(verlet::active_count(40, 35), 35) << "no more than were built";
}

// --- Leaving out the steps of a rope at rest -------------------------------------------------------

bool same_bits(const std::vector<RopeSegment>& a, const std::vector<RopeSegment>& b) {
  // The size check comes first so that memcmp never reads past the shorter list. Bytes are
  // compared because == takes 0 and -0 as equal and NaN as unequal to itself. Padding added to
  // RopeSegment could make equal ropes differ here.
  return a.size() == b.size() && std::memcmp(a.data(), b.data(), a.size() * sizeof(RopeSegment)) == 0;
}

// A slack rope held at both ends comes to rest; at frame 150 either its ends are carried sideways
// for 50 frames, or one of its points is moved from outside, or only the sign of a zero changes
// (0 and -0 compare equal but need not step alike).
enum class Wake { CarryTheEnds, MoveAPoint, FlipTheSignOfAZero };

TEST(RestingStepper, EndsEveryStepBitForBitWhereThePlainStepDoesAndRestsWhileNothingChanges) {
  for (const Wake wake : {Wake::CarryTheEnds, Wake::MoveAPoint, Wake::FlipTheSignOfAZero}) {
    SCOPED_TRACE(wake == Wake::CarryTheEnds ? "ends carried" : wake == Wake::MoveAPoint ? "point moved" : "zero flipped");
    // Both lists start equal and receive the same outside changes; one is stepped every frame, the
    // other goes through the stepper, which may leave steps out.
    std::vector<RopeSegment> plain, skipped;
    verlet::build_points(plain, {0, 0}, 12, kLength);
    skipped = plain;
    verlet::RestingStepper stepper;
    int rested_frames = 0;
    for (int frame = 0; frame < 400; ++frame) {
      float carried = 0;
      // The offset is still 0 at frame 150, 0.01 at 151 and 0.5 from 200 on, so the ends stop
      // again and the rope can settle a second time.
      if (wake == Wake::CarryTheEnds && frame >= 150) carried = 0.01f * static_cast<float>(std::min(frame, 200) - 150);
      if (wake == Wake::MoveAPoint && frame == 150) plain[5].posNow.x = skipped[5].posNow.x = 0.1f;
      if (wake == Wake::FlipTheSignOfAZero && frame == 150) {
        // The x must be a positive zero beforehand, or writing -0 would change nothing and the
        // case would prove nothing. It is, because both pins lie at x = 0 and nothing pushes the
        // rope sideways.
        ASSERT_EQ(std::bit_cast<std::uint32_t>(plain[5].posNow.x), 0u) << "the rope hangs straight down";
        plain[5].posNow.x = skipped[5].posNow.x = -0.0f;
      }
      // Eleven pairs of 0.25 make 2.75 of rope between ends 2 apart, so it hangs slack and can
      // come to rest.
      const verlet::StepInputs in{12, kLength, kHanging, kDt, {{carried, 0}, Vec2{carried, -2.f}}};
      verlet::step(plain, in.active, in.rest_length, in.motion, in.dt, in.pins);
      // Read before the step, so it counts the frames the stepper enters at rest. Without this
      // count a stepper that never rested would pass every comparison.
      rested_frames += stepper.resting() ? 1 : 0;
      stepper.step(skipped, in);
      ASSERT_TRUE(same_bits(plain, skipped)) << "frame " << frame;
      if (frame == 149) {
        EXPECT_TRUE(stepper.resting()) << "the held rope has come to rest";
      }
      if (frame == 151) {
        EXPECT_FALSE(stepper.resting()) << "and is woken";
      }
    }
    EXPECT_GT(rested_frames, 100) << "the steps at rest were left out";
  }
}

TEST(RestingStepper, ANonFiniteRopeNeverRests) {
  std::vector<RopeSegment> points;
  verlet::build_points(points, {0, 0}, 4, kLength);
  // NaN goes into both positions, so the point shows no change of position from one to the other;
  // a test for rest by bits alone could mistake that for stillness.
  points[2].posNow.x = points[2].posOld.x = std::nanf("");
  verlet::RestingStepper stepper;
  for (int frame = 0; frame < 5; ++frame) stepper.step(points, {4, kLength, kHanging, kDt, {{0, 0}, std::nullopt}});
  EXPECT_FALSE(stepper.resting());
}

// --- The rope behaviours in a scene -----------------------------------------------------------------

class RopeSceneTest : public testing_support::EngineTest {
 protected:
  // Set by build and owned by the engine, so they are null until a test has called it.
  GameObject* start_point = nullptr;
  GameObject* end_point = nullptr;

  // Boots a scene with a camera, two end points 2 units apart and a rope of type R, then runs one
  // frame. The configure call comes after the defaults and before that frame, so what it sets is
  // in place when the rope starts.
  template <class R>
  R& build(int points, const std::function<void(R&)>& configure = [](R&) {}) {
    R* rope = nullptr;
    boot_scene([&](Engine& e) {
      // The hand rope test reads this camera through Camera::main(), hence the tag.
      auto& camera = e.create_object("Main Camera");
      camera.set_tag("MainCamera");
      camera.add_component<Camera>();
      start_point = &e.create_object("Start");
      start_point->transform().set_position({1, 2});
      end_point = &e.create_object("End");
      end_point->transform().set_position({3, 2});
      auto& holder = e.create_object("Hose");
      holder.add_component<LineRenderer>();
      rope = &holder.add_component<R>();
      rope->segmentLength = points;
      // Decided at compile time for each R: a rope type without a StartPoint member skips the
      // block instead of failing to compile.
      if constexpr (requires { rope->StartPoint; }) {
        rope->StartPoint = start_point;
        rope->EndPoint = end_point;
      }
      configure(*rope);
    });
    engine.step_frame();
    return *rope;
  }
};

TEST_F(RopeSceneTest, ThePipeIsDrawnAtDepthMinusThreeBetweenItsEndsWithoutReallocating) {
  auto& pipe = build<RopePipeScript>(35);
  // The rope settles and the line reaches its full size before its storage address is taken below;
  // an address taken while it still grew could change for a good reason.
  run(3);
  const LineRenderer& line = *pipe.lineRenderer;
  ASSERT_EQ(line.position_count(), 35);
  EXPECT_EQ(line.start_width(), 0.35f);
  EXPECT_EQ(line.get_position(0), (Vec3{1, 2, -3}));
  const Vec2 end = pipe.ropeSegments.back().posNow;
  EXPECT_NEAR(end.x, 3, 0.02) << "pinned at the start of each pass, then corrected with its neighbour";
  EXPECT_NEAR(end.y, 2, 0.02);
  for (const Vec3& p : line.positions()) EXPECT_EQ(p.z, -3);
  const Vec3* storage = line.positions().data();
  run(1);
  EXPECT_EQ(line.positions().data(), storage) << "the line's storage is reused";
}

TEST_F(RopeSceneTest, ThePipesSecondPointMovesOnlyByCorrections) {
  // With two points the only free one is point 1, built at (1, 2 - 0.25). The pin at (3, 2) moves
  // its posNow, but integration would have copied that into posOld, which still holds 1.75.
  auto& pipe = build<RopePipeScript>(2);
  run(1);
  EXPECT_EQ(pipe.ropeSegments[0].posNow, (Vec2{1, 2}));
  EXPECT_EQ(pipe.ropeSegments[1].posOld, (Vec2{1, 1.75f})) << "never integrated";
}

TEST_F(RopeSceneTest, ABridgeSetBelowItsBuiltPointsPinsTheLastBuiltPoint) {
  auto& hose = build<RopeBridge>(10);
  EXPECT_EQ(hose.lineRenderer->sorting_order(), 500);
  // Lowering the count after the start keeps all 10 points and draws 6. Point 9 then lies beyond
  // the corrected pairs, so nothing moves it after the pin and it can be compared exactly, unlike
  // the end of the pipe.
  hose.segmentLength = 6;
  run(1);
  EXPECT_EQ(hose.lineRenderer->position_count(), 6);
  EXPECT_EQ(hose.ropeSegments.back().posNow, (Vec2{3, 2}));
  hose.segmentLength = 40;
  run(0.5);
  EXPECT_EQ(hose.lineRenderer->position_count(), 10) << "raised past the built points: only those it has";
}

TEST_F(RopeSceneTest, ACraneCableHangsFourPointsThatTrailTheSimulationAndCarryTheHook) {
  GameObject* hook = nullptr;
  auto& cable = build<RopeBridge>(35, [&](RopeBridge& r) {
    r.isCrane = true;
    r.ropeSpeed = 6;
    r.hookSpeed = 60;
    hook = &Engine::current().create_object("Hook");
    r.hookImg = hook;
  });
  // The crane flag replaces the requested 35 by 4 active points, while the list keeps all 35.
  EXPECT_EQ(cable.segmentLength, 4);
  EXPECT_EQ(cable.ropeSegments.size(), 35u);
  const LineRenderer& line = *cable.lineRenderer;
  ASSERT_EQ(line.position_count(), 4);
  const Vec3 first = line.get_position(3);
  // The fourth point is built 3 × 0.25 below the start, at (1, 1.25). The drawn point only moves
  // part of the way there in a frame, so it must still be nearer to the origin.
  EXPECT_LT(first.length(), (Vec3{1, 1.25f}).length()) << "one frame of trailing from the origin";
  run(5);
  EXPECT_NEAR(line.get_position(0).x, 1, 1e-3);
  EXPECT_NEAR(line.get_position(0).y, 2, 1e-3);
  const Vec3 end = line.world_position(3);
  EXPECT_NEAR(hook->transform().position().x, end.x, 1e-2);
  EXPECT_NEAR(hook->transform().position().y, end.y, 1e-2);
  // The hook's angle is the direction of the cable's end seen from the world origin, less 90
  // degrees. An end at (1, 1.25) gives 51.3 - 90 = -38.7.
  const float angle = std::atan2(end.y, end.x) * 180 / 3.14159265f - 90;
  EXPECT_NEAR(hook->transform().rotation_z(), angle, 1e-2);
}

// The hose's visible fuel blob follows the carrier while the carrier's first live Image is enabled. The
// Image is looked up once; each case changes the carrier after the blob has followed it, then moves it.
enum class CarrierChange {
  DisableTheImage,
  DestroyTheImage,
  DestroyTheFirstOfTwoImages,  // the second, enabled, leads from then on
  PointAtAnotherCarrier,       // whose Image is disabled
  DestroyTheCarrier,
};

struct CarrierCase {
  const char* name;
  CarrierChange change;
  // Whether the blob ends at the carrier's second position (7, 8) or stays at the first, (5, 6).
  bool still_followed;
};

class RopeCarrierTest : public RopeSceneTest, public testing::WithParamInterface<CarrierCase> {};

TEST_P(RopeCarrierTest, TheBlobFollowsTheCarrierWhileItsFirstLiveImageIsEnabled) {
  const CarrierCase& c = GetParam();
  GameObject *carrier = nullptr, *blob = nullptr, *other = nullptr;
  auto& hose = build<RopeBridge>(6, [&](RopeBridge& r) {
    Engine& e = Engine::current();
    carrier = &e.create_object("Carrier");
    carrier->add_component<Image>();
    // Added only for this case: destroying the first Image then leaves a live second one, which
    // the rope has to find by looking again.
    if (c.change == CarrierChange::DestroyTheFirstOfTwoImages) carrier->add_component<Image>();
    other = &e.create_object("Other carrier");
    other->add_component<Image>().set_enabled(false);
    blob = &e.create_object("Blob");
    // Starts disabled, so the check below that it is enabled shows that the rope switched it on.
    blob->add_component<Image>().set_enabled(false);
    r.fuelParticle = carrier;
    r.actualParticle = blob;
  });
  carrier->transform().set_position({5, 6, 0});
  engine.step_frame();
  ASSERT_EQ(blob->transform().position(), (Vec3{5, 6, 0}));
  EXPECT_TRUE(blob->get_component<Image>()->enabled()) << "the blob is shown while it follows";

  switch (c.change) {
    case CarrierChange::DisableTheImage: carrier->get_component<Image>()->set_enabled(false); break;
    case CarrierChange::DestroyTheImage:
    case CarrierChange::DestroyTheFirstOfTwoImages: Objects::destroy(*carrier->get_component<Image>()); break;
    case CarrierChange::PointAtAnotherCarrier: hose.fuelParticle = other; break;
    case CarrierChange::DestroyTheCarrier: Objects::destroy(*carrier); break;
  }
  // A destroyed carrier must not be touched any more. The other carrier goes to the same (7, 8),
  // so following it in spite of its disabled Image would show as well.
  if (c.change != CarrierChange::DestroyTheCarrier) carrier->transform().set_position({7, 8, 0});
  other->transform().set_position({7, 8, 0});
  // Two frames, so that a reaction arriving one frame late would still be seen.
  engine.step_frame();
  engine.step_frame();
  const Vec3 expected = c.still_followed ? Vec3{7, 8, 0} : Vec3{5, 6, 0};
  EXPECT_EQ(blob->transform().position(), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, RopeCarrierTest,
    testing::Values(CarrierCase{"ImageDisabled", CarrierChange::DisableTheImage, false},
                    CarrierCase{"ImageDestroyed", CarrierChange::DestroyTheImage, false},
                    CarrierCase{"FirstOfTwoImagesDestroyed", CarrierChange::DestroyTheFirstOfTwoImages, true},
                    CarrierCase{"AnotherCarrier", CarrierChange::PointAtAnotherCarrier, false},
                    CarrierCase{"CarrierDestroyed", CarrierChange::DestroyTheCarrier, false}),
    [](const testing::TestParamInfo<CarrierCase>& info) { return info.param.name; });

TEST_F(RopeSceneTest, AnImageAddedToTheCarrierLaterIsFound) {
  GameObject *carrier = nullptr, *blob = nullptr;
  // Neither object has an Image here. The frame inside build has already looked for one without
  // success, so a failed lookup must not be kept as the final answer.
  build<RopeBridge>(6, [&](RopeBridge& r) {
    carrier = &Engine::current().create_object("Carrier");
    blob = &Engine::current().create_object("Blob");
    r.fuelParticle = carrier;
    r.actualParticle = blob;
  });
  carrier->transform().set_position({5, 6, 0});
  engine.step_frame();
  EXPECT_EQ(blob->transform().position(), (Vec3{})) << "no Image, nothing to follow";
  carrier->add_component<Image>();
  engine.step_frame();
  EXPECT_EQ(blob->transform().position(), (Vec3{5, 6, 0}));
}

TEST_F(RopeSceneTest, AHandRopeFollowsThePointerAndItsFarEndFalls) {
  auto& rope = build<Rope>(5);
  EXPECT_EQ(rope.lineRenderer->start_width(), 0.1f);
  const Vec2 anchor = rope.ropeSegments[0].posNow;
  engine.system<InputSystem>().touch_down(0, {1200, 700});
  run(0.5);
  // The same screen point is converted by the test itself, and point 0 must match it exactly
  // because the pin is set on it and no correction moves it.
  const Vec2 pointer = Camera::main()->screen_to_world_point({1200, 700, 0}).xy();
  EXPECT_NE(pointer, anchor);
  EXPECT_EQ(rope.ropeSegments[0].posNow, pointer);
  EXPECT_LT(rope.ropeSegments[4].posNow.y, pointer.y) << "the free end hangs below";
  float length = 0;
  // Sums the four pairs of the five points, which should come to 1 in all. Without it a rope
  // stretched downwards would pass the check above.
  for (int i = 0; i < 4; ++i) length += (rope.ropeSegments[i + 1].posNow - rope.ropeSegments[i].posNow).length();
  EXPECT_NEAR(length, 4 * kLength, 1e-3) << "held together by the corrections";
}

TEST_F(RopeSceneTest, PipeBonesTrailTheNextBone) {
  boot_scene([](Engine& e) {
    auto& lead = e.create_object("Lead");
    lead.transform().set_position({100, 50, 0});
    auto& bone = e.create_object("Bone");
    auto& effect = bone.add_component<boneRopeEffect>();
    effect.target = &lead;
    effect.offset_Xvalue = -20;
    effect.followSpeed_y = 6;
  });
  engine.step_frame();
  GameObject& bone = *engine.find("Bone");
  // The sideways offset is applied in full at once, 100 - 20 = 80, while the height is approached
  // by a share of the gap each frame.
  EXPECT_EQ(bone.transform().position().x, 80);
  EXPECT_NEAR(bone.transform().position().y, 50 * 0.1f, 1e-3) << "a tenth of the way at 6 per second";
  // At a tenth of the gap per frame, 2 s of 60 frames each leave 50 × 0.9^120, about 0.0002, well
  // inside the tolerance.
  run(2);
  EXPECT_NEAR(bone.transform().position().y, 50, 1e-2);
}

}  // namespace
