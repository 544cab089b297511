/*
 * Checks which pixels and elements take a pointer, first by asking single elements and then by
 * asking the event system for the one on top. PointerHitTest adds a large earlier sibling under
 * the image, so that an image that lets the pointer through shows what lies beneath. The table
 * tests keep their changes as lambdas over the fixture and apply each one between two hit tests,
 * so an answer kept from the first would show up in the second. Some tests rebuild the scene or
 * the image in each round and reassign the fixture's pointers, which the lambdas read when they
 * run.
 */
#include <gtest/gtest.h>

#include <functional>

#include "platform/core/camera.h"
#include "platform/ui/event_system.h"
#include "platform/ui/widgets/canvas_group.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/text.h"
#include "support/test_engine.h"
#include "ui_test_support.h"

using namespace engine;
using ui_testing::make_canvas;
using ui_testing::make_element;

namespace {

// The middle of a 1920 by 1080 screen, where the fixtures' centred elements lie.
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
  // The image is 100 by 100 around (960, 540), so it covers 910 to 1010 across and 490 to 590 in
  // height. The corner (1010, 590) still counts as inside, and x = 1011 is just out.
  EXPECT_TRUE(image->hit_test(kCentre));
  EXPECT_TRUE(image->hit_test({1010, 590}));
  EXPECT_FALSE(image->hit_test({1011, 540}));
}

// `apply` gets the image and the panel made for its case, and the fixture for the canvas, which
// the cases share.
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
    // Each case gets a fresh panel and image, since changes to them are not undone; the assertion
    // below shows that the image takes the hit before the change.
    GameObject& own_panel = make_element(engine, "OwnPanel", *canvas, {400, 400});
    Image& i = make_element(engine, "Fresh", own_panel, {100, 100}).add_component<Image>();
    ASSERT_TRUE(i.hit_test(kCentre));
    b.apply(*this, i, own_panel);
    EXPECT_FALSE(i.hit_test(kCentre));
    // The canvas is shared, so the case that disables it would otherwise make the first assertion
    // of a later case fail.
    canvas->get_component<Canvas>()->set_enabled(true);
  }
}

TEST_F(HitTestTest, CanvasGroupAlphaFadesButDoesNotStopPointers) {
  auto& group = panel->add_component<CanvasGroup>();
  // Alphas multiply on the way up: 0 times 0.5 gives 0, and later 0.5 times 0.5 gives 0.25. The
  // hit test does not look at them.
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
  // With the flag set, the canvas's group no longer counts and the panel's own group, which still
  // blocks raycasts, lets the image be hit. Disabling the panel's group takes the flag out of play
  // too, and the canvas's group decides again.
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
  // No step_frame() runs in this test, so a destroyed group has to drop out of the lookup before
  // the frame ends.
  engine.destroy(group);
  EXPECT_TRUE(image->hit_test(kCentre)) << "a group destroyed in this frame counts for nothing";
  GameObject& popup = make_canvas(engine, "Popup");
  popup.get_component<Canvas>()->set_sort_order(3);
  // `before` is the order under the first canvas; sort order 3 must lift the image above it and -3
  // must sink it below.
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
  // The label was made after the image, so moving the image to index 1, the last of the two
  // places, swaps them.
  image->game_object().set_sibling_index(1);
  EXPECT_GT(image->draw_order(), label.draw_order());
}

TEST_F(HitTestTest, ThePointerEventSystemFindsTheTargetsByType) {
  make_element(engine, "Label", *panel, {100, 100}).add_component<Text>();
  const auto targets = engine.find_objects_of_type<UiRaycastTarget>();
  // The fixture's image and the label are the two targets, and the one made first is found first.
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(&targets[0]->raycast_object(), &image->game_object());
}

TEST_F(HitTestTest, FillAndNativeSizeOfAnImage) {
  FillAnimatable& fill = *image;
  // Amounts are clamped to the range 0 to 1: 1.5 becomes 1 and -0.5 becomes 0.
  fill.set_fill_amount(1.5f);
  EXPECT_EQ(image->fill_amount(), 1);
  fill.set_fill_amount(-0.5f);
  EXPECT_EQ(image->fill_amount(), 0);
  image->set_sprite(Sprite{"icon", {64, 32}});
  image->set_native_size();
  EXPECT_EQ(image->rect_transform()->rect().size(), (Vec2{64, 32}));
}

}  // namespace

// ---- which element a pointer hits, through the event system ----

namespace {

class PointerHitTest : public testing_support::EngineTest {
 public:
  GameObject* canvas = nullptr;
  GameObject* panel = nullptr;
  Image* below = nullptr;  // an earlier sibling, under the image everywhere
  Image* image = nullptr;

  void SetUp() override {
    boot_scene([this](Engine& e) {
      canvas = &make_canvas(e);
      panel = &make_element(e, "Panel", *canvas, {400, 400});
      // Centred at 1900 by 1000, it covers 10 to 1910 across and 40 to 1040 in height. That leaves
      // a thin border where nothing is hit, which is why (200, 200) finds it and (2, 2) does not.
      below = &make_element(e, "Below", *panel, {1900, 1000}).add_component<Image>();
      image = &make_element(e, "Nozzle", *panel, {100, 100}).add_component<Image>();
    });
  }
  // Asks the event system for the object on top at a pixel; nullptr means that no element takes
  // the pointer there.
  GameObject* hit(Vec2 pixel) { return engine.system<EventSystem>().hit_test(pixel).object; }
  GameObject& image_object() const { return image->game_object(); }
  // The case lambdas get only the fixture, so they reach the engine through this.
  Engine& eng() { return engine; }
};

TEST_F(PointerHitTest, TheElementDrawnOnTopTakesThePointer) {
  EXPECT_EQ(hit(kCentre), &image_object());
  EXPECT_EQ(hit({200, 200}), &below->game_object());
  EXPECT_EQ(hit({2, 2}), nullptr) << "outside every element";

  image_object().set_sibling_index(0);
  EXPECT_EQ(hit(kCentre), &below->game_object()) << "now drawn first";

  GameObject& popup = make_canvas(engine, "Popup");
  Image& cover = make_element(engine, "Cover", popup, {10, 10}).add_component<Image>();
  popup.get_component<Canvas>()->set_sort_order(1);
  EXPECT_EQ(hit(kCentre), &cover.game_object()) << "a canvas sorted above";
  popup.get_component<Canvas>()->set_sort_order(-1);
  EXPECT_EQ(hit(kCentre), &below->game_object()) << "a canvas sorted below";

  // Two elements on one object draw at one order: the one added later is on top.
  Text& label = below->game_object().add_component<Text>();
  // Asks for `ui`, the element, because `object` is the same for the Image and the Text that share
  // it.
  EXPECT_EQ(engine.system<EventSystem>().hit_test(kCentre).ui, &label);
}

struct PassThrough {
  const char* what;
  std::function<void(PointerHitTest&)> apply;
};

TEST_F(PointerHitTest, AnElementThatStopsTakingPointersLetsThemThroughInTheSameFrame) {
  const std::vector<PassThrough> cases = {
      {"raycast target off", [](PointerHitTest& t) { t.image->set_raycast_target(false); }},
      {"component disabled", [](PointerHitTest& t) { t.image->set_enabled(false); }},
      {"object inactive", [](PointerHitTest& t) { t.image_object().set_active(false); }},
      {"destroyed", [](PointerHitTest& t) { t.eng().destroy(*t.image); }},
      {"object destroyed", [](PointerHitTest& t) { t.eng().destroy(t.image_object()); }},
      {"group stops raycasts", [](PointerHitTest& t) {
         t.image_object().add_component<CanvasGroup>().set_blocks_raycasts(false);
       }},
  };
  for (const PassThrough& c : cases) {
    SCOPED_TRACE(c.what);
    // This is the fixture's first image in each round, because the fresh image of the round before
    // no longer takes the pointer.
    GameObject* under = hit(kCentre);
    // `image` is pointed at the new element because the cases act on t.image when they run.
    image = &make_element(engine, "Fresh", *panel, {100, 100}).add_component<Image>();
    ASSERT_EQ(hit(kCentre), &image_object());
    c.apply(*this);
    EXPECT_EQ(hit(kCentre), under);
  }
  panel->add_component<CanvasGroup>().set_blocks_raycasts(false);
  EXPECT_EQ(hit(kCentre), nullptr) << "a group over both";
  canvas->get_component<Canvas>()->set_enabled(false);
  engine.step_frame();
  // Under a disabled canvas, a group that lets its elements take pointers again must not bring any
  // of them back.
  panel->get_component<CanvasGroup>()->set_blocks_raycasts(true);
  EXPECT_EQ(hit(kCentre), nullptr) << "a disabled canvas";
}

TEST_F(PointerHitTest, AnElementThatStartsTakingPointersInTheSameFrameIsHit) {
  const std::vector<PassThrough> cases = {
      {"raycast target on", [](PointerHitTest& t) { t.image->set_raycast_target(true); }},
      {"object active", [](PointerHitTest& t) { t.image_object().set_active(true); }},
      {"component enabled", [](PointerHitTest& t) { t.image->set_enabled(true); }},
  };
  // Paired with `cases` by index: stops[i] switches off what cases[i] switches on, so a new case
  // needs its counterpart at the same place.
  const std::vector<PassThrough> stops = {
      {"raycast target off", [](PointerHitTest& t) { t.image->set_raycast_target(false); }},
      {"object inactive", [](PointerHitTest& t) { t.image_object().set_active(false); }},
      {"component disabled", [](PointerHitTest& t) { t.image->set_enabled(false); }},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    SCOPED_TRACE(cases[i].what);
    stops[i].apply(*this);
    // The frame and the hit test after it let the event system settle on `below`, so the switch
    // back on has to be noticed without another frame.
    engine.step_frame();
    ASSERT_EQ(hit(kCentre), &below->game_object());
    cases[i].apply(*this);
    EXPECT_EQ(hit(kCentre), &image_object());
  }
}

struct Move {
  const char* what;
  std::function<void(PointerHitTest&)> apply;
  Vec2 now_covered;  // a pixel the image covers after the change, and not before
};

TEST_F(PointerHitTest, AnElementMovedOrResizedInTheSameFrameIsHitWhereItIsNow) {
  // Before a change the image covers 910 to 1010 across and 490 to 590 in height, and each pixel
  // lies outside that. Scaling the parent by 3 gives 810 to 1110, which takes in 1100. Turned by
  // 45 degrees, a corner reaches about 70.7 above the centre, so y = 609 is inside. With the pivot
  // on its left edge the image spans 960 to 1060. Anchors at both sides of the 400-wide panel add
  // its width to the image's 100, giving 710 to 1210.
  const std::vector<Move> cases = {
      {"its position", [](PointerHitTest& t) { t.image_object().transform().set_local_position({300, 0, 0}); },
       {1260, 540}},
      {"its anchored position", [](PointerHitTest& t) { t.image->rect_transform()->set_anchored_position({0, -200}); },
       {960, 340}},
      {"its parent's position", [](PointerHitTest& t) { t.panel->transform().set_local_position({-400, 0, 0}); },
       {560, 540}},
      {"its parent's scale", [](PointerHitTest& t) { t.panel->transform().set_local_scale({3, 3, 1}); }, {1100, 540}},
      {"its rotation", [](PointerHitTest& t) { t.image_object().transform().set_local_euler_angles({0, 0, 45}); },
       {960, 609}},
      {"its size", [](PointerHitTest& t) { t.image->rect_transform()->set_size_delta({500, 100}); }, {1200, 540}},
      {"its pivot", [](PointerHitTest& t) { t.image->rect_transform()->set_pivot({0, 0.5f}); }, {1050, 540}},
      {"its anchors in a larger parent",
       [](PointerHitTest& t) { t.image->rect_transform()->set_anchors({0, 0.5f}, {1, 0.5f}); }, {1100, 540}},
      {"the canvas's scale", [](PointerHitTest& t) {
         // A reference of 960 by 540 on a 1920 by 1080 screen doubles the canvas's scale, so the
         // image spans 860 to 1060 and takes in 1040.
         t.canvas->get_component<Canvas>()->set_reference_resolution({960, 540});
       }, {1040, 540}},
      {"the screen's size", [](PointerHitTest& t) { t.eng().device().set_screen_size(2400, 1080); }, {1250, 540}},
  };
  for (const Move& c : cases) {
    SCOPED_TRACE(c.what);
    Engine& e = engine;
    // Destroying the canvas does not restore the screen, so it is set at the start of each round;
    // a case that resizes it can then stand anywhere in the list.
    e.device().set_screen_size(1920, 1080);
    // Rebuilding the canvas drops the changes of the previous case, and the frame completes the
    // destruction first. `below` is not rebuilt, as it would cover the pixels that must hit
    // nothing before the change.
    e.destroy(*canvas);
    e.step_frame();
    canvas = &make_canvas(e);
    panel = &make_element(e, "Panel", *canvas, {400, 400});
    image = &make_element(e, "Nozzle", *panel, {100, 100}).add_component<Image>();
    // These hit tests come before the change, so anything the event system keeps from them is out
    // of date once `apply` has run.
    ASSERT_EQ(hit(kCentre), &image_object());
    ASSERT_EQ(hit(c.now_covered), nullptr);
    c.apply(*this);
    EXPECT_EQ(hit(c.now_covered), &image_object());
    EXPECT_TRUE(image->hit_test(c.now_covered)) << "the event system agrees with the element";
  }
}

TEST_F(PointerHitTest, ACameraCanvasFollowsItsCameraInTheSameFrame) {
  auto& eye = engine.create_object("Main Camera");
  eye.set_tag("MainCamera");
  eye.transform().set_position({0, 0, -10});
  auto& camera = eye.add_component<Camera>();
  // The size is half the height of the view, so 540 shows 1080 units on 1080 pixels.
  camera.set_orthographic_size(540);  // a unit is a pixel
  GameObject& world = make_canvas(engine, "World");
  world.get_component<Canvas>()->set_render_mode(Canvas::RenderMode::WorldSpace);
  world.get_component<Canvas>()->set_sort_order(1);
  GameObject& sign = make_element(engine, "Sign", world, {100, 100});
  sign.add_component<Image>();
  EXPECT_EQ(hit(kCentre), &sign);
  // The camera moves 300 units to the right, so the sign appears 300 pixels to the left, around
  // 960 - 300 = 660, and uncovers the image at the centre.
  eye.transform().set_position({300, 0, -10});
  EXPECT_EQ(hit({660, 540}), &sign);
  EXPECT_EQ(hit(kCentre), &image_object());
  // Two pixels now show one unit, so the sign lies 2 * 300 = 600 pixels left of the centre and
  // spans 260 to 460. The pixel at 290 also checks its size: a sign still 100 pixels wide would
  // begin at 310.
  camera.set_orthographic_size(270);  // twice as near: the sign covers 200 pixels around (360, 540)
  EXPECT_EQ(hit({290, 540}), &sign);
}

// The event system keeps what it found at one hit test for the next ones while the UI keeps its shape.
// Each case changes one thing a hit test depends on after a hit test has been made, and nothing else
// the event system watches (no element, canvas, group or rect transform added, no layout set), so a
// list kept too long would give the old answer. With a cover, a canvas "Popup" sorted at 1 holds a
// small "Cover" over the centre.
struct ShapeChange {
  const char* what;
  bool cover;
  std::function<void(PointerHitTest&)> prepare;  // before the first hit test
  std::function<void(PointerHitTest&)> apply;
  const char* hit_before;  // the object hit at the centre, before and after
  const char* hit_after;
};

TEST_F(PointerHitTest, AChangeOfWhatElementsLookUpAboveThemIsSeenByTheNextHitTest) {
  const auto nothing = [](PointerHitTest&) {};
  // The group and the popup are looked up when a case runs, because each round rebuilds the scene
  // and a pointer taken here would not survive it.
  const auto group = [](PointerHitTest& t) { return t.image_object().get_component<CanvasGroup>(); };
  // Builds a `prepare` step. `blocks` is captured by value because the step runs long after this
  // call has returned.
  const auto add_group = [](bool blocks) {
    return [blocks](PointerHitTest& t) { t.image_object().add_component<CanvasGroup>().set_blocks_raycasts(blocks); };
  };
  const auto popup = [](PointerHitTest& t) { return t.eng().find("Popup"); };
  const std::vector<ShapeChange> cases = {
      {"a group stops raycasts", false, add_group(true),
       [&](PointerHitTest& t) { group(t)->set_blocks_raycasts(false); }, "Nozzle", "Below"},
      {"a group that stops raycasts is disabled", false, add_group(false),
       [&](PointerHitTest& t) { group(t)->set_enabled(false); }, "Below", "Nozzle"},
      {"a group that stops raycasts is destroyed", false, add_group(false),
       [&](PointerHitTest& t) { t.eng().destroy(*group(t)); }, "Below", "Nozzle"},
      {"a group starts ignoring the group above", false,
       [&](PointerHitTest& t) {
         // The panel holds both Nozzle and Below, so its group takes both out of the hit test;
         // once Nozzle's own group ignores it, only Nozzle comes back.
         t.panel->add_component<CanvasGroup>().set_blocks_raycasts(false);
         add_group(true)(t);
       },
       [&](PointerHitTest& t) { group(t)->set_ignore_parent_groups(true); }, "", "Nozzle"},
      {"an earlier sibling moved in front", false, nothing,
       [](PointerHitTest& t) { t.below->game_object().set_sibling_index(1); }, "Nozzle", "Below"},
      {"moved under a canvas drawn on top", true, nothing,
       [&](PointerHitTest& t) { t.image_object().set_parent(popup(t), false); }, "Cover", "Nozzle"},
      {"its parent moved under a canvas drawn on top", true, nothing,
       [&](PointerHitTest& t) { t.panel->set_parent(popup(t), false); }, "Cover", "Nozzle"},
      {"the covering canvas sorts below", true, nothing,
       [&](PointerHitTest& t) { popup(t)->get_component<Canvas>()->set_sort_order(-1); }, "Cover", "Nozzle"},
      {"a nested canvas starts sorting on its own", true,
       [](PointerHitTest& t) { t.panel->add_component<Canvas>().set_sort_order(2); },
       [](PointerHitTest& t) { t.panel->get_component<Canvas>()->set_override_sorting(true); }, "Cover", "Nozzle"},
      {"the nested canvas above the element is destroyed", true,
       [](PointerHitTest& t) {
         // Sorting on its own at 2, the panel's canvas beats the popup's 1. Without it the panel's
         // elements fall back to the outer canvas, and the cover at 1 is on top again.
         auto& own = t.panel->add_component<Canvas>();
         own.set_override_sorting(true);
         own.set_sort_order(2);
       },
       [](PointerHitTest& t) { t.eng().destroy(*t.panel->get_component<Canvas>()); }, "Nozzle", "Cover"},
      {"an element under no canvas moved under an empty one drawn on top", false,
       [](PointerHitTest& t) {
         // The popup starts empty and Loose starts under no canvas, so neither takes the pointer
         // until Loose is moved into the popup.
         make_canvas(t.eng(), "Popup").get_component<Canvas>()->set_sort_order(1);
         GameObject& loose = t.eng().create_object("Loose");
         RectTransform::of(loose).set_size_delta({100, 100});
         loose.add_component<Image>();
       },
       [&](PointerHitTest& t) { t.eng().find("Loose")->set_parent(popup(t), false); }, "Nozzle", "Loose"},
      {"a canvas added above an element under none", false,
       [](PointerHitTest& t) {
         // Loose is made under a plain holder, so the canvas that `apply` adds arrives on an
         // object above it while Loose itself stays untouched.
         GameObject& loose = t.eng().create_object("Loose", &t.eng().create_object("Holder"));
         RectTransform::of(loose).set_size_delta({100, 100});
         loose.add_component<Image>();
       },
       [](PointerHitTest& t) { t.eng().find("Holder")->add_component<Canvas>().set_sort_order(1); }, "Nozzle", "Loose"},
      {"the canvas moved under an object whose group stops raycasts", false,
       [](PointerHitTest& t) { t.eng().create_object("Shade").add_component<CanvasGroup>().set_blocks_raycasts(false); },
       [](PointerHitTest& t) { t.canvas->set_parent(t.eng().find("Shade")); }, "Nozzle", ""},
      // Canvases of one sort order draw by the place of the element in its own canvas's tree.
      {"objects made in front of the cover under a canvas of the same sort order", true,
       [&](PointerHitTest& t) { popup(t)->get_component<Canvas>()->set_sort_order(0); },
       [&](PointerHitTest& t) {
         // In tree order Nozzle is the third object under its canvas, after Panel and Below, while
         // Cover is the first under its own. Three spacers at the front make Cover the fourth,
         // which puts it on top; the spacers themselves have no element to hit.
         for (int i = 0; i < 3; ++i) t.eng().create_object("Spacer", popup(t)).set_sibling_index(0);
       },
       "Nozzle", "Cover"},
  };
  for (const ShapeChange& c : cases) {
    SCOPED_TRACE(c.what);
    Engine& e = engine;
    // Walks a copy of the list, so the loop does not depend on what destroy() does to the engine's
    // own. All roots go, not just the canvas, because cases leave objects such as "Popup" and
    // "Holder" that later cases find by name.
    for (GameObject* root : std::vector<GameObject*>(e.root_objects())) e.destroy(*root);
    e.step_frame();
    canvas = &make_canvas(e);
    panel = &make_element(e, "Panel", *canvas, {400, 400});
    below = &make_element(e, "Below", *panel, {1900, 1000}).add_component<Image>();
    image = &make_element(e, "Nozzle", *panel, {100, 100}).add_component<Image>();
    if (c.cover) {
      GameObject& cover_canvas = make_canvas(e, "Popup");
      cover_canvas.get_component<Canvas>()->set_sort_order(1);
      make_element(e, "Cover", cover_canvas, {50, 50}).add_component<Image>();
    }
    c.prepare(*this);
    // Lets the prepared scene settle for a frame, so the change in `apply` is the one thing the
    // later hit test has to notice in the UI.
    e.step_frame();
    const GameObject* before = hit(kCentre);
    ASSERT_EQ(before ? before->name() : "", c.hit_before);
    e.create_object("Elsewhere");  // a change outside the UI keeps nothing from being seen
    ASSERT_EQ(hit(kCentre), before);
    c.apply(*this);
    // No frame runs between `apply` and this hit test, so the new answer cannot come from work
    // done at the end of a frame.
    const UiRaycastTarget* after = e.system<EventSystem>().hit_test(kCentre).ui;
    EXPECT_EQ(after ? after->raycast_object().name() : "", c.hit_after);
    // Some cases end with nothing under the pointer, and then there is no element to ask for its
    // draw order.
    if (!after) continue;
    const UiRaycastTarget* same_frame = after->raycast_object().get_component<Image>();
    EXPECT_EQ(after->draw_order(), same_frame->draw_order()) << "the element itself agrees";
  }
}

// Elements on one object draw at one order; the one added last stays on top as others come and go,
// however the elements elsewhere that came between them went.
TEST_F(PointerHitTest, ElementsOfOneDrawOrderKeepTheOrderTheyWereAddedInAsOthersGo) {
  std::vector<GameObject*> others;
  // The other elements are later siblings of the image and would be on top if they reached the
  // centre, so they have to stay clear of it. They only come between the texts in the order of
  // adding.
  auto add_others = [&](int count) {
    for (int i = 0; i < count; ++i) {
      others.push_back(&make_element(engine, "Other", *panel, {10, 10}, {500, 0}));
      others.back()->add_component<Image>();
    }
  };
  // The object ends up with four elements, added in this order: the image, `first`, `second` and
  // `third`. One other element comes between `first` and `second`, four between `second` and
  // `third`, and one after `third`.
  Text& first = image_object().add_component<Text>();
  add_others(1);
  Text& second = image_object().add_component<Text>();
  add_others(4);
  Text& third = image_object().add_component<Text>();
  add_others(1);
  auto top = [&] { return engine.system<EventSystem>().hit_test(kCentre).ui; };
  EXPECT_EQ(top(), &third);
  // With the elements in between gone, `third` must still count as added last. After that the
  // texts are removed out of order, `second` before `third`, so the top passes from `third` to
  // `first` and at last to the image.
  for (GameObject* o : others) engine.destroy(*o);
  engine.step_frame();
  EXPECT_EQ(top(), &third);
  engine.destroy(second);
  engine.step_frame();
  EXPECT_EQ(top(), &third);
  engine.destroy(third);
  engine.step_frame();
  EXPECT_EQ(top(), &first);
  engine.destroy(first);
  engine.step_frame();
  EXPECT_EQ(top(), image);
}

// An element asked on its own, between hit tests, sees a change the event system has not looked at.
TEST_F(PointerHitTest, AnElementAskedBetweenHitTestsLooksUpItsOwnPlace) {
  GameObject& popup = make_canvas(engine, "Popup");
  popup.get_component<Canvas>()->set_sort_order(1);
  ASSERT_EQ(hit(kCentre), &image_object());
  // Serves as the reference for the rest of the test: a popup sorted at 1 must give a higher
  // order, and one sorted at -1 a lower one.
  const long under_canvas = image->draw_order();
  engine.create_object("Elsewhere");
  EXPECT_EQ(image->draw_order(), under_canvas) << "looked up on its own, as the event system found it";
  image_object().set_parent(&popup, false);
  EXPECT_GT(image->draw_order(), under_canvas);
  // Back in the panel the image becomes the last child, after `below`, which is the place it had
  // before, so the same order is expected again.
  image_object().set_parent(panel, false);
  EXPECT_EQ(image->draw_order(), under_canvas);
  EXPECT_EQ(hit(kCentre), &image_object());
  popup.get_component<Canvas>()->set_sort_order(-1);
  image_object().set_parent(&popup, false);
  EXPECT_LT(image->draw_order(), under_canvas);
  // The image now belongs to the canvas sorted at -1, so `below` on the main canvas covers it at
  // the centre.
  EXPECT_EQ(hit(kCentre), &below->game_object());
}

}  // namespace
