/*
 * Checks how scenes::part_holder turns grid descriptions into named, placed and sized parts under
 * one hidden holder. A single scene builds two grids, and the test compares the returned
 * references, in order, with a table of expected parts.
 */
#include "scenes/mission_rig.h"

#include <iterator>
#include <vector>

#include <gtest/gtest.h>

#include "platform/ui/widgets/rect_transform.h"
#include "scenes/scene_kit.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

struct PlacedPart {
  const char* name;
  Vec2 place;
  Vec2 size;
};

class MissionRigTest : public testing_support::EngineTest {};

TEST_F(MissionRigTest, APartHolderLaysItsGridsOneAfterTheOtherAndNumbersThePartsOn) {
  GameObject* holder = nullptr;
  std::vector<Ref<GameObject>> parts;
  boot_scene([&](Engine& e) {
    GameObject& root = scenes::canvas(e);
    // The first grid reads as 2 parts, 1 to a row, from (0, -300) in steps of (0, 40), so part 02
    // lies at -300 + 40 = -260. In the second, part 05 opens a new row at -170 + 20 = -150.
    holder = &scenes::part_holder(e, "Pillar_01", root, {100, 0},
                                  {{2, 1, {0, -300}, {0, 40}, {220, 30}}, {3, 2, {-75, -170}, {30, 20}, {30, 140}}},
                                  parts);
  });

  // The second grid goes on from part 03, from its own first place, and wraps after two to a row.
  const PlacedPart expected[] = {{"Pillar_01_Part_01", {0, -300}, {220, 30}},
                                 {"Pillar_01_Part_02", {0, -260}, {220, 30}},
                                 {"Pillar_01_Part_03", {-75, -170}, {30, 140}},
                                 {"Pillar_01_Part_04", {-45, -170}, {30, 140}},
                                 {"Pillar_01_Part_05", {-75, -150}, {30, 140}}};
  // This must stop the test on a mismatch, since the loop below uses the index of parts to read
  // the expected table.
  ASSERT_EQ(parts.size(), std::size(expected));
  EXPECT_FALSE(holder->active_self()) << "the holder waits hidden until its stage";
  for (std::size_t i = 0; i < parts.size(); ++i) {
    SCOPED_TRACE(expected[i].name);
    // An empty reference ends the test here, before the lines below dereference it.
    ASSERT_TRUE(parts[i]);
    EXPECT_EQ(parts[i]->name(), expected[i].name);
    EXPECT_EQ(parts[i]->parent(), holder);
    const RectTransform& rect = RectTransform::of(*parts[i]);
    EXPECT_FLOAT_EQ(rect.anchored_position().x, expected[i].place.x);
    EXPECT_FLOAT_EQ(rect.anchored_position().y, expected[i].place.y);
    EXPECT_FLOAT_EQ(rect.size().x, expected[i].size.x);
    EXPECT_FLOAT_EQ(rect.size().y, expected[i].size.y);
  }
}

}  // namespace
