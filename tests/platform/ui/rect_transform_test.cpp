/*
 * Checks how anchors, pivots, size deltas and parent transforms combine into pixels on the screen.
 * The parameterised test builds one layout on several screen sizes, with an engine of its own per
 * case because the size is fixed in the options before boot. The remaining tests share a fixture
 * whose canvas is 1920x1080 units, so its centre is at (960, 540) and pixels equal units. Screen
 * coordinates start at the bottom left.
 */
#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "ui_test_support.h"

using namespace engine;
using ui_testing::make_canvas;
using ui_testing::make_element;

namespace {

// Compares with a tolerance because scales such as 1024 / 1920 and rotations leave small
// floating-point errors.
void expect_rect_near(const Rect& actual, const Rect& expected) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3);
  EXPECT_NEAR(actual.y, expected.y, 1e-3);
  EXPECT_NEAR(actual.width, expected.width, 1e-3);
  EXPECT_NEAR(actual.height, expected.height, 1e-3);
}

// One screen and the pixel rectangles expected on it, each given by its bottom-left corner and
// size. A match of 0 scales the canvas by the screen's width, 1 by its height.
struct ScreenCase {
  int width, height;
  float match;
  Rect corner_button;  // anchored to the top-right corner
  Rect inset_child;    // in a stretched panel, at its bottom-left
};

class RectTransformScreenTest : public testing::TestWithParam<ScreenCase> {};

// A corner button 200x100 anchored top-right with a (-20, -10) inset, and a 50x50 child at (10, 10)
// from the bottom-left of a panel stretched over the canvas with a 50-unit margin all round.
TEST_P(RectTransformScreenTest, ScreenRectFollowsTheScreenAndTheAnchors) {
  const ScreenCase c = GetParam();
  EngineOptions options;
  options.device.screen_width = c.width;
  options.device.screen_height = c.height;
  Engine engine(options);
  RectTransform *button = nullptr, *child = nullptr;
  // The builder runs during boot, so button and child are still null until engine.boot() returns.
  engine.scenes().register_scene("Test", [&](Engine& e) {
    GameObject& canvas = make_canvas(e, "Canvas", c.match);
    GameObject& b = e.create_object("Button", &canvas);
    button = &RectTransform::of(b);
    button->set_anchors({1, 1}, {1, 1});
    // With the pivot at its own top-right corner, the button hangs left and down from the anchor.
    // At the reference size its left edge is 1920 - 20 - 200 = 1700 and its bottom 1080 - 10 - 100
    // = 970.
    button->set_pivot({1, 1});
    button->set_size_delta({200, 100});
    button->set_anchored_position({-20, -10});

    GameObject& panel = e.create_object("Panel", &canvas);
    auto& prt = RectTransform::of(panel);
    prt.set_anchors({0, 0}, {1, 1});
    // Between stretched anchors the size delta is added to the parent's size: 1920 - 100 = 1820
    // wide, centred, so the panel starts at 50 and the inset child at 50 + 10 = 60.
    prt.set_size_delta({-100, -100});
    prt.set_anchored_position({0, 0});
    GameObject& inset = e.create_object("Inset", &panel);
    child = &RectTransform::of(inset);
    child->set_anchors({0, 0}, {0, 0});
    child->set_pivot({0, 0});
    child->set_size_delta({50, 50});
    child->set_anchored_position({10, 10});
  });
  engine.boot();
  expect_rect_near(button->screen_rect(), c.corner_button);
  expect_rect_near(child->screen_rect(), c.inset_child);
  EXPECT_TRUE(button->contains_screen_point(c.corner_button.center()));
  // One pixel left of the edge must already miss.
  EXPECT_FALSE(button->contains_screen_point({c.corner_button.x - 1, c.corner_button.y}));
}

// Expected values are canvas units times the scale. On the 4:3 screen the canvas is 768 * 1920 /
// 1024 = 1440 units high, and 220 and 110 are the button's size plus its inset, measured back from
// the right and top edges.
INSTANTIATE_TEST_SUITE_P(
    Screens, RectTransformScreenTest,
    testing::Values(
        // The reference resolution: one canvas unit per pixel.
        ScreenCase{1920, 1080, 0, {1700, 970, 200, 100}, {60, 60, 50, 50}},
        // Half the reference: everything at half size.
        ScreenCase{960, 540, 0, {850, 485, 100, 50}, {30, 30, 25, 25}},
        // A wider screen matched by height: same scale, the canvas is 2160 units wide.
        ScreenCase{2160, 1080, 1, {1940, 970, 200, 100}, {60, 60, 50, 50}},
        // A 4:3 screen matched by width: scale 1024 / 1920.
        ScreenCase{1024, 768, 0, {1024 - 220 * (1024.f / 1920), 768 - 110 * (1024.f / 1920), 200 * (1024.f / 1920),
                                  100 * (1024.f / 1920)},
                   {60 * (1024.f / 1920), 60 * (1024.f / 1920), 50 * (1024.f / 1920), 50 * (1024.f / 1920)}}));

class RectTransformTest : public ::testing::Test {
 protected:
  Engine engine;
  GameObject* canvas = nullptr;

  void SetUp() override {
    engine.scenes().register_scene("Test", [this](Engine& e) { canvas = &make_canvas(e); });
    engine.boot();
  }
};

TEST_F(RectTransformTest, TheAnchoredPositionIsTheTransformsLocalPositionFromTheAnchor) {
  GameObject& o = make_element(engine, "Card", *canvas, {100, 100});
  auto& rt = *o.get_component<RectTransform>();
  rt.set_anchors({0, 0}, {0, 0});
  rt.set_anchored_position({30, 40});
  // The local position is measured from the parent's centre, and the bottom-left anchor lies at
  // (-960, -540) from there. An anchored (30, 40) therefore becomes (-930, -500).
  EXPECT_EQ(o.transform().local_position(), (Vec3{-960 + 30, -540 + 40, 0}));
  o.transform().set_local_position({0, 0, 5});  // a tween of the local position moves the element
  EXPECT_EQ(rt.anchored_position(), (Vec2{960, 540}));
  rt.set_anchored_position({1, 1});
  EXPECT_EQ(o.transform().local_position().z, 5) << "z is kept";
}

TEST_F(RectTransformTest, StretchedAnchorsTakeTheirSizeFromTheParent) {
  GameObject& o = make_element(engine, "Strip", *canvas, {-200, 10});
  auto& rt = *o.get_component<RectTransform>();
  rt.set_anchors({0, 0.5f}, {1, 0.5f});
  // The anchors are apart in x only, so the width is 1920 - 200 = 1720 while the height is the
  // plain delta of 10.
  EXPECT_EQ(rt.rect().size(), (Vec2{1720, 10}));
  rt.set_size({800, 60});
  // set_size works backwards to the delta that yields the wanted size under the current anchors:
  // 800 - 1920 = -1120. The rect is relative to the pivot, hence it starts at (-400, -30).
  EXPECT_EQ(rt.size_delta(), (Vec2{800 - 1920, 60}));
  EXPECT_EQ(rt.rect(), (Rect{-400, -30, 800, 60}));
}

TEST_F(RectTransformTest, ParentScaleAndRotationReachTheScreen) {
  GameObject& holder = make_element(engine, "Holder", *canvas, {100, 100});
  holder.transform().set_local_scale({2, 2, 1});
  GameObject& card = make_element(engine, "Card", holder, {50, 50}, {25, 0});
  // The holder's scale of 2 doubles both offset and size: the centre moves 25 * 2 = 50 to x =
  // 1010, and the 100-pixel card runs from 960 to 1060.
  expect_rect_near(card.get_component<RectTransform>()->screen_rect(), {960, 490, 100, 100});
  holder.transform().set_local_euler_angles({0, 0, 90});
  // A quarter turn swings the offset (50, 0) to (0, 50), which puts the card's centre at (960,
  // 590). That same point must map back to the card's local origin below.
  expect_rect_near(card.get_component<RectTransform>()->screen_rect(), {910, 540, 100, 100});
  const auto local = card.get_component<RectTransform>()->screen_to_local({960, 590});
  ASSERT_TRUE(local);
  EXPECT_NEAR(local->x, 0, 1e-3);
  EXPECT_NEAR(local->y, 0, 1e-3);
}

TEST_F(RectTransformTest, UiComponentsBringTheirRectTransform) {
  GameObject& hidden = engine.create_object("Hidden", canvas);
  hidden.set_active(false);  // never awoken, still laid out
  GameObject& label = engine.create_object("Label", &hidden);
  auto& image = label.add_component<Image>();
  label.add_component<Button>();
  // Image and Button both rely on a RectTransform, and adding the second must reuse the one that
  // came with the first.
  EXPECT_EQ(label.get_components<RectTransform>().size(), 1u);
  EXPECT_EQ(image.rect_transform(), label.get_component<RectTransform>());
}

TEST_F(RectTransformTest, AnElementUnderNoCanvasHasNoScreenRect) {
  GameObject& loose = engine.create_object("Loose");
  auto& rt = RectTransform::of(loose);
  EXPECT_EQ(rt.canvas(), nullptr);
  EXPECT_EQ(rt.screen_rect(), Rect{});
  // The origin is the point where the empty rectangle lies, so this shows that a missing canvas
  // rules out every hit there.
  EXPECT_FALSE(rt.contains_screen_point({0, 0}));
}

}  // namespace
