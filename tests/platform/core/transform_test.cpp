#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <numbers>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "support/test_engine.h"

using namespace engine;

namespace {

using TransformTest = testing_support::EngineTest;

// A parent turned again and again, back to earlier angles too: its child's world place, and the way
// back from the world, follow every turn.
TEST_F(TransformTest, WorldPointsFollowEveryTurnOfAParent) {
  GameObject* parent = nullptr;
  GameObject* child = nullptr;
  boot_scene([&](Engine& e) {
    parent = &e.create_object("Parent");
    parent->transform().set_local_position({100, 50, 0});
    parent->transform().set_local_scale({2, 3, 1});
    child = &e.create_object("Child", parent);
    child->transform().set_local_position({10, 5, 0});
  });
  Transform& t = parent->transform();
  const auto expect_turned_by = [&](float degrees) {
    SCOPED_TRACE(degrees);
    const float a = degrees * std::numbers::pi_v<float> / 180.0f;
    const float x = 10 * 2, y = 5 * 3;
    const Vec3 world = child->transform().position();
    EXPECT_NEAR(world.x, 100 + std::cos(a) * x - std::sin(a) * y, 1e-3);
    EXPECT_NEAR(world.y, 50 + std::sin(a) * x + std::cos(a) * y, 1e-3);
    const Vec3 back = t.inverse_transform_point(world);
    EXPECT_NEAR(back.x, 10, 1e-3);
    EXPECT_NEAR(back.y, 5, 1e-3);
    EXPECT_NEAR(child->transform().rotation_z(), degrees, 1e-3);
  };
  expect_turned_by(0);
  for (const float degrees : {90.0f, 30.0f, 90.0f, -0.0f, 0.0f, 720.5f, -45.0f}) {
    t.set_local_euler_angles({0, 0, degrees});
    expect_turned_by(degrees);
  }
  t.rotate_z(15);
  expect_turned_by(-30);
  child->transform().set_position({0, 0, 0});
  EXPECT_NEAR(child->transform().position().x, 0, 1e-3);
  EXPECT_NEAR(child->transform().position().y, 0, 1e-3);
}

}  // namespace

namespace {

// One level of a chain, as the plain form works it out: turned, scaled and shifted whatever its values.
struct Level {
  Vec3 position;
  float degrees;
  Vec3 scale;
};

float radians(float degrees) { return degrees * (std::numbers::pi_v<float> / 180.0f); }

Vec3 plain_apply(const Level& l, Vec3 p) {
  const float c = std::cos(radians(l.degrees)), s = std::sin(radians(l.degrees));
  const float sx = p.x * l.scale.x, sy = p.y * l.scale.y;
  return {l.position.x + c * sx - s * sy, l.position.y + s * sx + c * sy, l.position.z + p.z * l.scale.z};
}

Vec3 plain_unapply(const Level& l, Vec3 p) {
  const float c = std::cos(radians(-l.degrees)), s = std::sin(radians(-l.degrees));
  const float dx = p.x - l.position.x, dy = p.y - l.position.y;
  auto safe_div = [](float v, float d) { return d == 0 ? 0.0f : v / d; };
  return {safe_div(c * dx - s * dy, l.scale.x), safe_div(s * dx + c * dy, l.scale.y),
          safe_div(p.z - l.position.z, l.scale.z)};
}

// Equal bits, or NaN on both sides.
bool same_float(float a, float b) {
  return std::bit_cast<std::uint32_t>(a) == std::bit_cast<std::uint32_t>(b) || (std::isnan(a) && std::isnan(b));
}

::testing::AssertionResult same_bits(Vec3 got, Vec3 want) {
  if (same_float(got.x, want.x) && same_float(got.y, want.y) && same_float(got.z, want.z))
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << std::hexfloat << "got (" << got.x << ", " << got.y << ", " << got.z
                                       << ") want (" << want.x << ", " << want.y << ", " << want.z << ")";
}

// Values where a shortcut through a transform that only shifts could lose a zero's sign or an infinity.
constexpr float kInf = std::numeric_limits<float>::infinity();
const std::vector<float> kEdgeValues = {0.0f, -0.0f, 1.0f, -1.0f, 1e-40f, -1e-40f, 12.75f, -250.5f,
                                        3e38f, -3e38f, kInf, -kInf, std::numeric_limits<float>::quiet_NaN()};

class ChainDraw {
 public:
  explicit ChainDraw(unsigned seed) : random_(seed) {}
  float value() {
    if (pick(3) == 0) return std::uniform_real_distribution<float>(-2000, 2000)(random_);
    return kEdgeValues[pick(kEdgeValues.size())];
  }
  Vec3 point() { return {value(), value(), value()}; }
  // Half the levels only shift (no turn, a scale of 1 in x and y), as most parents in a scene do.
  Level level() {
    static const std::vector<float> degrees = {0.0f, -0.0f, 90.0f, -30.0f, 180.0f, 1e-30f, 720.5f};
    static const std::vector<float> scales = {1.0f, -1.0f, 2.0f, 0.0f, -0.0f, 0.5f, 1e-20f};
    const bool shifts_only = pick(2) == 0;
    const float turn = shifts_only ? degrees[pick(2)] : degrees[pick(degrees.size())];
    const float sx = shifts_only ? 1.0f : scales[pick(scales.size())];
    const float sy = shifts_only ? 1.0f : scales[pick(scales.size())];
    const float sz = shifts_only && pick(2) == 0 ? 1.0f : scales[pick(scales.size())];
    return {point(), turn, {sx, sy, sz}};
  }
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }

 private:
  std::mt19937 random_;
};

// Chains of up to five objects with drawn levels (edge values, negative and zero scales, turns,
// shifts alone): the transform's world points, the way back and its world angles, and the same read
// through its chain listed once, agree bit for bit with the plain form worked out level by level.
TEST_F(TransformTest, WorldPointsAndAnglesMatchThePlainFormBitForBit) {
  std::vector<GameObject*> objects;
  boot_scene([&](Engine& e) {
    GameObject* parent = nullptr;
    for (int i = 0; i < 5; ++i) objects.push_back(parent = &e.create_object("Level", parent));
  });
  ChainDraw draw(20261229);
  for (int trial = 0; trial < 40000; ++trial) {
    for (GameObject* o : objects) {
      const Level l = draw.level();
      o->transform().set_local_position(l.position);
      o->transform().set_local_euler_angles({draw.value(), 0.0f, l.degrees});
      o->transform().set_local_scale(l.scale);
    }
    // Now and then one level is changed again through another setter: what a transform keeps of its
    // earlier values must not outlive any of them.
    Transform& changed = objects[draw.pick(objects.size())]->transform();
    switch (draw.pick(8)) {
      case 0: changed.rotate_z(draw.pick(2) ? 0.0f : 15.0f); break;
      case 1: changed.translate({draw.value(), draw.value(), 0}); break;
      case 2: changed.set_position({draw.value(), draw.value(), draw.value()}); break;
      case 3: changed.set_euler_angles({0, 0, draw.pick(2) ? 0.0f : -90.0f}); break;
      default: break;
    }
    std::vector<Level> levels;  // root first
    for (const GameObject* o : objects) {
      const Transform& t = o->transform();
      levels.push_back({t.local_position(), t.local_euler_angles().z, t.local_scale()});
    }
    const std::size_t depth = draw.pick(objects.size());
    const Transform& t = objects[depth]->transform();
    std::vector<const Transform*> listed;
    TransformChain::list(t, listed);
    const TransformChain chain(listed);
    const Vec3 in = draw.point();
    SCOPED_TRACE(testing::Message() << "trial " << trial << ", depth " << depth);

    Vec3 forward = in;
    for (std::size_t i = depth + 1; i-- > 0;) forward = plain_apply(levels[i], forward);
    EXPECT_TRUE(same_bits(t.transform_point(in), forward));
    EXPECT_TRUE(same_bits(chain.transform_point(in), forward));

    Vec3 back = in;
    for (std::size_t i = 0; i <= depth; ++i) back = plain_unapply(levels[i], back);
    EXPECT_TRUE(same_bits(t.inverse_transform_point(in), back));
    EXPECT_TRUE(same_bits(chain.inverse_transform_point(in), back));

    Vec3 angles = objects[0]->transform().local_euler_angles();
    for (std::size_t i = 1; i <= depth; ++i) angles = angles + objects[i]->transform().local_euler_angles();
    EXPECT_TRUE(same_bits(t.euler_angles(), angles));
    EXPECT_TRUE(same_bits(chain.euler_angles(), angles));
    if (HasFailure()) break;
  }
}

}  // namespace
