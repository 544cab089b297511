/*
 * Checks the easing functions as plain calculations, with no engine running. A table pins single
 * values of the curves, a loop over the enum checks the ends shared by all of them, and the
 * remaining tests fix the default curve and the lookup by name.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/anim/ease.h"

using engine::Ease;

namespace {

struct EasePoint {
  Ease ease;
  float t;
  float expected;
};

// The values follow from the usual formulas: InOutQuad at 0.25 is 2 * 0.25 * 0.25 = 0.125, and
// OutBounce at 0.2 is 7.5625 * 0.04 = 0.3025. Back and Elastic rows may lie outside 0 to 1.
constexpr EasePoint kPoints[] = {
    {Ease::Linear, 0.3f, 0.3f},           {Ease::InSine, 0.5f, 0.292893f},     {Ease::OutSine, 0.5f, 0.707107f},
    {Ease::InOutSine, 0.25f, 0.146447f},  {Ease::InQuad, 0.5f, 0.25f},         {Ease::OutQuad, 0.5f, 0.75f},
    {Ease::InOutQuad, 0.25f, 0.125f},     {Ease::InOutQuad, 0.75f, 0.875f},    {Ease::InCubic, 0.5f, 0.125f},
    {Ease::OutCubic, 0.5f, 0.875f},       {Ease::InOutCubic, 0.25f, 0.0625f},  {Ease::InQuart, 0.5f, 0.0625f},
    {Ease::OutQuart, 0.5f, 0.9375f},      {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
    {Ease::InExpo, 0.5f, 0.03125f},       {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
    {Ease::InCirc, 0.5f, 0.133975f},      {Ease::OutCirc, 0.5f, 0.866025f},    {Ease::InBack, 0.5f, -0.0876975f},
    {Ease::OutBack, 0.5f, 1.0876975f},    {Ease::InElastic, 0.5f, -0.015625f}, {Ease::OutElastic, 0.5f, 1.015625f},
    {Ease::InBounce, 0.5f, 0.234375f},    {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::OutBounce, 0.2f, 0.3025f},
    {Ease::InOutBounce, 0.25f, 0.1171875f},
};

}  // namespace

TEST(Ease, ValuesAtKnownPoints) {
  for (const EasePoint& p : kPoints)
    EXPECT_NEAR(engine::ease_value(p.ease, p.t), p.expected, 1e-5)
        << "ease " << static_cast<int>(p.ease) << " at " << p.t;
}

TEST(Ease, EveryCurveStartsAtZeroEndsAtOneAndInOutFormsPassTheMiddle) {
  for (int i = 0; i <= static_cast<int>(Ease::InOutBounce); ++i) {
    const auto ease = static_cast<Ease>(i);
    EXPECT_NEAR(engine::ease_value(ease, 0), 0, 1e-5) << i;
    EXPECT_NEAR(engine::ease_value(ease, 1), 1, 1e-5) << i;
    // Counts on the enum's order: Linear is 0, then come groups of In, Out and InOut. So 3, 6, 9
    // and so on are the InOut forms; a curve inserted out of step would shift the choice.
    if (i > 0 && (i - 1) % 3 == 2) {
      EXPECT_NEAR(engine::ease_value(ease, 0.5f), 0.5f, 1e-5) << i;
    }
  }
}

TEST(Ease, TheDefaultIsOutQuad) { EXPECT_EQ(engine::kDefaultEase, Ease::OutQuad); }

TEST(Ease, NamesMapToCurves) {
  EXPECT_EQ(engine::ease_from_name("linear"), Ease::Linear);
  EXPECT_EQ(engine::ease_from_name("easeInOutSine"), Ease::InOutSine);
  EXPECT_EQ(engine::ease_from_name("easeOutBack"), Ease::OutBack);
  EXPECT_EQ(engine::ease_from_name("easeInBounce"), Ease::InBounce);
  // An unknown name gives an empty optional, not a fallback curve.
  EXPECT_FALSE(engine::ease_from_name("easeSideways").has_value());
}
