#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/text.h"
#include "support/test_engine.h"
#include "ui_test_support.h"

using namespace engine;
using ui_testing::make_canvas;
using ui_testing::make_element;

namespace {

constexpr Vec2 kCentre{960, 540};

class HitTestTest : public testing_support::EngineTest {
 public:
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  Image* image = nullptr;

  void SetUp() override {
    boot_scene([this](Engine& e) {
      canvas = &make_canvas(e);
      panel = &make_element(e, "Panel", *canvas, {400, 400});
      image = &make_element(e, "Nozzle", *panel, {100, 100}).add_component<Image>();
    });
  }
};

TEST_F(HitTestTest, AnImageIsHitInsideItsRectangleOnly) {
  EXPECT_TRUE(image->hit_test(kCentre));
  EXPECT_TRUE(image->hit_test({1010, 590}));
  EXPECT_FALSE(image->hit_test({1011, 540}));
}

struct Blocker {
  const char* what;
  std::function<void(HitTestTest&, Image&, GameObject& panel)> apply;
};

TEST_F(HitTestTest, NothingThatStopsPointersLetsTheImageBeHit) {
  const std::vector<Blocker> blockers = {
      {"raycast target off", [](HitTestTest&, Image& i, GameObject&) { i.set_raycast_target(false); }},
      {"component disabled", [](HitTestTest&, Image& i, GameObject&) { i.set_enabled(false); }},
      {"object inactive", [](HitTestTest&, Image& i, GameObject&) { i.game_object().set_active(false); }},
      {"parent inactive", [](HitTestTest&, Image&, GameObject& p) { p.set_active(false); }},
      {"group above lets raycasts through",
       [](HitTestTest&, Image&, GameObject& p) { p.add_component<CanvasGroup>().set_blocks_raycasts(false); }},
      {"canvas disabled", [](HitTestTest& t, Image&, GameObject&) { t.canvas->get_component<Canvas>()->set_enabled(false); }},
  };
  for (const Blocker& b : blockers) {
    SCOPED_TRACE(b.what);
    GameObject& own_panel = make_element(engine, "OwnPanel", *canvas, {400, 400});
    Image& i = make_element(engine, "Fresh", own_panel, {100, 100}).add_component<Image>();
    ASSERT_TRUE(i.hit_test(kCentre));
    b.apply(*this, i, own_panel);
    EXPECT_FALSE(i.hit_test(kCentre));
    canvas->get_component<Canvas>()->set_enabled(true);
  }
}

TEST_F(HitTestTest, CanvasGroupAlphaFadesButDoesNotStopPointers) {
  auto& group = panel->add_component<CanvasGroup>();
  group.set_alpha(0);
  image->set_alpha(0.5f);
  EXPECT_EQ(image->effective_alpha(), 0);
  EXPECT_TRUE(image->hit_test(kCentre)) << "an invisible element still takes taps";
  group.set_alpha(0.5f);
  EXPECT_FLOAT_EQ(image->effective_alpha(), 0.25f);
}

TEST_F(HitTestTest, AGroupThatIgnoresParentGroupsBlocksAgain) {
  canvas->add_component<CanvasGroup>().set_blocks_raycasts(false);
  EXPECT_FALSE(image->hit_test(kCentre));
  auto& own = panel->add_component<CanvasGroup>();
  own.set_ignore_parent_groups(true);
  EXPECT_TRUE(image->hit_test(kCentre));
  own.set_enabled(false);
  EXPECT_FALSE(image->hit_test(kCentre)) << "a disabled group counts for nothing";
}

TEST_F(HitTestTest, WhatAHitTestLooksUpFollowsChangesMadeInTheSameFrame) {
  auto& group = panel->add_component<CanvasGroup>();
  EXPECT_TRUE(image->hit_test(kCentre));
  group.set_blocks_raycasts(false);
  EXPECT_FALSE(image->hit_test(kCentre));
  engine.destroy(group);
  EXPECT_TRUE(image->hit_test(kCentre)) << "a group destroyed in this frame counts for nothing";
  GameObject& popup = make_canvas(engine, "Popup");
  popup.get_component<Canvas>()->set_sort_order(3);
  const long before = image->draw_order();
  image->game_object().set_parent(&popup, false);
  EXPECT_GT(image->draw_order(), before) << "moved under a canvas drawn on top";
  popup.get_component<Canvas>()->set_sort_order(-3);
  EXPECT_LT(image->draw_order(), before);
}

TEST_F(HitTestTest, LaterSiblingsAndHigherCanvasesDrawOnTop) {
  Text& label = make_element(engine, "Label", *panel, {100, 100}).add_component<Text>();
  EXPECT_GT(label.draw_order(), image->draw_order());
  EXPECT_TRUE(label.hit_test(kCentre));
  GameObject& popup = make_canvas(engine, "Popup");
  popup.get_component<Canvas>()->set_sort_order(5);
  Image& cover = make_element(engine, "Cover", popup, {10, 10}).add_component<Image>();
  EXPECT_GT(cover.draw_order(), label.draw_order());
  image->game_object().set_sibling_index(1);
  EXPECT_GT(image->draw_order(), label.draw_order());
}

TEST_F(HitTestTest, ThePointerEventSystemFindsTheTargetsByType) {
  make_element(engine, "Label", *panel, {100, 100}).add_component<Text>();
  const auto targets = engine.find_objects_of_type<UiRaycastTarget>();
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(&targets[0]->raycast_object(), &image->game_object());
}

TEST_F(HitTestTest, FillAndNativeSizeOfAnImage) {
  FillAnimatable& fill = *image;
  fill.set_fill_amount(1.5f);
  EXPECT_EQ(image->fill_amount(), 1);
  fill.set_fill_amount(-0.5f);
  EXPECT_EQ(image->fill_amount(), 0);
  image->set_sprite(Sprite{"icon", {64, 32}});
  image->set_native_size();
  EXPECT_EQ(image->rect_transform()->rect().size(), (Vec2{64, 32}));
}

}  // namespace
