/*
 * Checks that scenes::numbered appends a number to a stem, padded with zero to two characters.
 */
#include <gtest/gtest.h>

#include "scenes/scene_kit.h"

namespace {

struct NumberedCase {
  int number;
  const char* name;
};

// The minus sign counts towards the width, so -3 gets no zero.
const NumberedCase kNumberedCases[] = {
    {0, "Stem_00"},   {7, "Stem_07"},     {10, "Stem_10"},           {99, "Stem_99"},
    {123, "Stem_123"}, {-3, "Stem_-3"},  {-12, "Stem_-12"}, {2147483647, "Stem_2147483647"},
};

}  // namespace

TEST(SceneKitTest, NumberedNamesTakeAtLeastTwoDigits) {
  for (const auto& c : kNumberedCases) EXPECT_EQ(scenes::numbered("Stem_", c.number), c.name) << c.number;
  EXPECT_EQ(scenes::numbered("", 4), "04");
}
