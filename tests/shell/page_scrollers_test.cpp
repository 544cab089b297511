// The two page-snapping scrollers: the pages' layout, the swipe that flips a page or snaps back, the
// arrows and the selection icons; the snapping strip's layout, its distance scaling and its glide.
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "scenes/scene_table.h"
#include "scenes/scene_kit.h"
#include "shell/ScrollSnapRect.h"
#include "shell/SnapScroller.h"
#include "support/test_engine.h"

namespace {

using engine::Engine;
using engine::GameObject;
using engine::RectTransform;
using engine::Vec2;

// The pointers at the end of the fixture start null and are filled by open_scene, or by the test
// that builds its own view, so a test must do one of the two before it uses them. Every suite in
// this file derives from this fixture or uses it directly.
class PageScrollers : public testing_support::EngineTest {
 protected:
  // The event system is asked for before any scene boots, because the swipes, presses and taps
  // below are all scripted through it.
  void SetUp() override { engine.system<engine::EventSystem>(); }
  // Boots the one scene registered here and steps a frame before looking anything up, so a test
  // that reads the layout right after this call sees it as it stands after the first frame.
  void open_scene() {
    scenes::SceneTable().register_only(engine, {"Page_Scrollers"});
    engine.boot("Page_Scrollers");
    engine.step_frame();
    pager = engine.find("Pages_View")->get_component<ScrollSnapRect>();
    content = &RectTransform::of(*engine.find("Pages_Content"));
  }
  // A swipe of `dx` pixels over `frames` frames, from `from_x` pixels right of the page view's centre.
  void swipe(float from_x, float dx, int frames) {
    // Touches are in screen pixels, with 960, 540 taken as the centre. For from_x 75 and dx -150
    // the finger comes down at 1035, 690 and lifts at 885, 690. The wait ends when the script has
    // no touches left, and the glide gets its own time afterwards, so callers check a page that
    // has come to rest.
    auto& touches = engine.system<engine::EventSystem>().scripted();
    const Vec2 start{960 + from_x, 540 + 150};
    touches.drag_along({start, start + Vec2{dx, 0}}, frames);
    engine.run_until([&] { return !touches.busy(); }, 5);
    engine.run_for(2);  // the glide
  }
  // Icons are numbered from 1 while CurrentPage counts from 0, so the icon of page p is icon(p +
  // 1). The icon must exist and must already carry a sprite, since nothing is checked on the way
  // to its name.
  [[nodiscard]] std::string icon(int page) const {
    return engine.find(scenes::numbered("Page_Icon_", page))->get_component<engine::Image>()->sprite()->name;
  }
  ScrollSnapRect* pager = nullptr;
  RectTransform* content = nullptr;
};

// Three pages on an 800-unit view: the content is 2400 wide, the pages stand at -800, 0 and 800 in
// it, and showing page 0 puts the content at 800.
TEST_F(PageScrollers, LaysThePagesOutAsEqualPagesOfTheViewsWidth) {
  open_scene();
  EXPECT_EQ(content->rect().width, 2400);
  // The page's own place and the content's place have opposite signs: page 2 stands at -800 + 1600
  // = 800, and the content must move to -800 to bring it into view. PagePositions holds the
  // content's side of that pair.
  for (int page = 0; page < 3; ++page)
    EXPECT_EQ(RectTransform::of(*engine.find(scenes::numbered("Page_", page + 1))).anchored_position().x, -800 + 800 * page);
  EXPECT_EQ(pager->PagePositions(), (std::vector<Vec2>{{800, 0}, {0, 0}, {-800, 0}}));
  EXPECT_EQ(content->anchored_position(), (Vec2{800, 0})) << "the starting page, at once";
  EXPECT_EQ(pager->CurrentPage(), 0);
  EXPECT_EQ(icon(1), "Page_Icon_On");
  EXPECT_EQ(icon(2), "Page_Icon_Off");
  // The width and height are those of the sprite in the scene data, so a change of that icon
  // sprite changes this expectation too.
  EXPECT_EQ(engine.find("Page_Icon_01")->get_component<engine::Image>()->rect_transform()->size(), (Vec2{56, 56}))
      << "the icon takes its sprite's size";
}

// One row of the swipe table. Distance and duration together decide the outcome, so both are given
// in the units the script uses: 12 frames are 0.2 s and 24 frames are 0.4 s.
struct SwipeCase {
  const char* name;
  int from_page;
  float from_x;  // where the finger comes down, right of the view's centre (the view is 800 wide)
  float dx;      // pixels the finger moves (negative: to the left, toward the next page)
  int frames;  // a frame is 1/60 s
  int to_page;
};

class PageSwipes : public PageScrollers, public ::testing::WithParamInterface<SwipeCase> {};

TEST_P(PageSwipes, AQuickSwipeFlipsOnePageAndAnyOtherDragSnapsToTheNearest) {
  const SwipeCase& c = GetParam();
  open_scene();
  // The swipe follows with no frame in between, so the chosen page must be in effect as soon as
  // SetPage returns.
  pager->SetPage(c.from_page);
  swipe(c.from_x, c.dx, c.frames);
  EXPECT_EQ(pager->CurrentPage(), c.to_page);
  // The comparison is exact, so the glide has to end on the stored position itself and not merely
  // come close to it.
  EXPECT_EQ(content->anchored_position(), pager->PagePositions()[static_cast<std::size_t>(c.to_page)]) << "settled exactly";
  // A speed left in the scroll view would carry the content away from the page it has just settled
  // on.
  EXPECT_EQ(engine.find("Pages_View")->get_component<engine::ScrollRect>()->velocity(), (Vec2{0, 0}));
  EXPECT_EQ(icon(c.to_page + 1), "Page_Icon_On");
}

// The rows fix both limits of a flip from two sides. In 0.2 s, 150 pixels flip the page and 90 do
// not; the same 150 pixels spread over 0.4 s do not flip it either. In the long swipe the content
// goes from 800 to about -420, which is 380 from page 2 and 420 from page 1, so page 2 wins. The
// last row pulls beyond the end and must come back to page 2.
INSTANTIATE_TEST_SUITE_P(
    Table, PageSwipes,
    ::testing::Values(SwipeCase{"QuickSwipeOnward", 0, 75, -150, 12, 1}, SwipeCase{"QuickSwipeBack", 1, -75, 150, 12, 0},
                      SwipeCase{"TooShort", 1, 45, -90, 12, 1}, SwipeCase{"TooSlow", 1, 75, -150, 24, 1},
                      // 1300 pixels in 17 frames: the content moves some 1220 units, past a page width, so
                      // it snaps to the nearest page, two on, where a flip would have stopped at one.
                      SwipeCase{"LongerThanAPageSnapsToTheNearest", 0, 390, -1300, 17, 2},
                      SwipeCase{"SlowDragToTheNextPage", 0, 350, -700, 40, 1},
                      SwipeCase{"QuickSwipePastTheLastPage", 2, 75, -150, 12, 2}),
    [](const auto& info) { return std::string(info.param.name); });

// Covers both ways to change the page without a swipe: a direct call with a page number that may
// lie outside 0 to 2, and a tap on an arrow button.
TEST_F(PageScrollers, TheArrowsGlideAPageAndPagesOutsideTheListClampToTheEnds) {
  open_scene();
  engine::Button* back = pager->back.get();
  engine::Button* next = pager->next.get();
  EXPECT_FALSE(back->interactable()) << "on the first page";
  EXPECT_TRUE(next->interactable());
  struct Move {
    int page;  // the page asked for
    int current;
  };
  // The moves run one after another from wherever the last one ended. Page -1 is asked for on page
  // 0 and stays there, 3 goes to the last page, 1 comes back to the middle, and 7 ends at the last
  // page again. An arrow is disabled just while it would lead past an end.
  for (const Move& m : {Move{-1, 0}, Move{3, 2}, Move{1, 1}, Move{7, 2}}) {
    pager->LerpToPage(m.page);
    engine.run_for(1.5);
    EXPECT_EQ(pager->CurrentPage(), m.current) << m.page;
    EXPECT_EQ(content->anchored_position(), pager->PagePositions()[static_cast<std::size_t>(m.current)]);
    EXPECT_EQ(back->interactable(), m.current != 0) << m.page;
    EXPECT_EQ(next->interactable(), m.current != 2) << m.page;
  }
  auto& touches = engine.system<engine::EventSystem>().scripted();
  // Going back to page 0 leaves room for one step onward and one step back, so each tap has a
  // visible result.
  pager->LerpToPage(0);
  engine.run_for(1.5);
  // If the tap is not delivered the test ends here, because the page checks after it would say
  // nothing about the arrow.
  ASSERT_TRUE(touches.tap("Next_Page_Button"));
  engine.run_for(1.5);
  EXPECT_EQ(pager->CurrentPage(), 1);
  ASSERT_TRUE(touches.tap("Previous_Page_Button"));
  engine.run_for(1.5);
  EXPECT_EQ(pager->CurrentPage(), 0);
}

// The strip of the scene: the view's drag start and end reach the snapper through the scene data's
// event trigger, so the strip stays where the finger leaves it during the drag and glides after it.
TEST_F(PageScrollers, TheStripHoldsStillWhileDraggedAndSnapsToTheNearestPanelAfter) {
  open_scene();
  auto* snapper = engine.find("Snap_Strip")->get_component<SnapScroller>();
  RectTransform& strip = RectTransform::of(snapper->game_object());
  auto& touches = engine.system<engine::EventSystem>().scripted();
  // The press lands at 1160, 210, which is 200 right of the centre and 330 below it.
  const Vec2 start{960 + 200, 540 - 330};
  touches.press(start);
  // A frame is stepped before each move, so the drag arrives as 30 separate steps of 20 pixels and
  // ends 600 pixels left of the press.
  for (int frame = 1; frame <= 30; ++frame) {
    engine.step_frame();
    touches.move(start - Vec2{static_cast<float>(frame) * 20, 0});
  }
  // The finger rests for ten frames without lifting. A snapper that glided during the drag would
  // use them to pull the strip away from the finger.
  engine.run_frames(10);
  EXPECT_TRUE(snapper->isScrolling);
  // The strip trails the finger a little, so anything from -605 to -555 is accepted. That band is
  // still far from the resting place at -450.
  EXPECT_NEAR(strip.anchored_position().x, -600 + 20, 25) << "where the finger took it, no glide";
  // The finger lifts where the last move left it, so the release itself adds no distance to the
  // drag.
  touches.release(start - Vec2{600, 0});
  engine.run_for(2);
  EXPECT_FALSE(snapper->isScrolling);
  // From about -580 the strip is some 130 units from panel 1 at -450, which makes that panel the
  // nearest.
  EXPECT_EQ(snapper->selectionPanID, 1);
  EXPECT_NEAR(strip.anchored_position().x, -450, 0.5f);
}

// ---- small paged views built here: the direction and the selection icons

struct ViewCase {
  const char* name;
  bool horizontal, vertical;
  int icons;           // children of the icon parent; -1: no icon parent
  bool icon_without_image;  // the second icon has no image
  bool sprites;        // both looks set
  // True when both directions are set or neither is, the two settings that do not name a single
  // direction.
  bool warns_direction;
  bool shows_icons;
};

class PagedView : public PageScrollers, public ::testing::WithParamInterface<ViewCase> {};

// Builds a three-page view of 600 by 300 for each row and checks the page positions, the log and
// the icons. The pages are all created at the same spot, so the expected positions come from the
// pager's layout and not from the scene.
TEST_P(PagedView, PagesAlongItsDirectionAndShowsIconsOnlyWhenTheyMatch) {
  const ViewCase& c = GetParam();
  GameObject* icons = nullptr;
  boot_scene([&](Engine& e) {
    GameObject& canvas = e.create_object("Canvas");
    canvas.add_component<engine::Canvas>();
    GameObject& view = scenes::ui_element(e, "View", canvas, {0, 0, 0}, {600, 300});
    GameObject& pages = scenes::ui_element(e, "Content", view, {0, 0, 0}, {600, 300});
    for (int page = 0; page < 3; ++page) scenes::ui_element(e, "Page" + std::to_string(page), pages, {0, 0, 0}, {600, 300});
    auto& scroll = view.add_component<engine::ScrollRect>();
    scroll.set_content(&RectTransform::of(pages));
    scroll.set_horizontal(c.horizontal);
    scroll.set_vertical(c.vertical);
    // The pager is added once the scroll view has its content and directions. The icon parent and
    // the looks are set later in the builder, still before the first frame is stepped, so the
    // pager must not need them at the moment it is added.
    pager = &view.add_component<ScrollSnapRect>();
    if (c.icons >= 0) {
      icons = &scenes::ui_element(e, "Icons", canvas, {0, -200, 0}, {200, 40});
      for (int i = 0; i < c.icons; ++i) {
        GameObject& icon = scenes::ui_element(e, "Icon" + std::to_string(i), *icons, {0, 0, 0}, {10, 10});
        // Index 1 is the second icon, which is the position the error message below counts from 0.
        if (!(c.icon_without_image && i == 1)) icon.add_component<engine::Image>();
      }
      pager->pageSelectionIcons = icons;
    }
    if (c.sprites) {
      pager->unselectedPage = engine::Sprite{"Off", {20, 20}};
      pager->selectedPage = engine::Sprite{"On", {30, 30}};
    }
  });
  engine.step_frame();
  // A row pages vertically just when vertical is set and horizontal is not; with both or neither
  // it falls back to horizontal.
  const bool horizontal = c.horizontal || !c.vertical;
  // The step is the view's size along the direction, 600 or 300. The signs differ because the
  // first page is the leftmost or the topmost: the content starts at +600 when it runs sideways
  // and at -300 when it runs downward.
  const std::vector<Vec2> expected = horizontal ? std::vector<Vec2>{{600, 0}, {0, 0}, {-600, 0}}
                                                : std::vector<Vec2>{{0, -300}, {0, 0}, {0, 300}};
  EXPECT_EQ(pager->PagePositions(), expected);
  EXPECT_EQ(engine.log().contains("Confusing setting of horizontal/vertical direction. Default set to horizontal.",
                                  engine::LogLevel::Warning),
            c.warns_direction);
  // The count is compared only when both looks are set, so the row without looks stays silent. A
  // missing icon parent counts as a mismatch and gives the same warning.
  EXPECT_EQ(engine.log().contains("Different count of pages and selection icons - will not show page selection",
                                  engine::LogLevel::Warning),
            c.sprites && c.icons != 3);
  EXPECT_EQ(engine.log().contains("Page selection icon at position 1 is missing Image component", engine::LogLevel::Error),
            c.sprites && c.icons == 3 && c.icon_without_image);

  // Moving from the first page to the last makes the first icon change to the unselected look and
  // the last one to the selected look, so both changes can be seen in one move.
  pager->LerpToPage(2);
  engine.run_for(1.5);
  if (!icons || c.icons == 0) return;
  // Gives an empty name both for an icon without an image and for an image that was given no
  // sprite, so rows that show no icons can compare with an empty string.
  auto look = [&](int i) -> std::string {
    const auto* image = icons->child(i)->get_component<engine::Image>();
    return image && image->sprite() ? image->sprite()->name : "";
  };
  EXPECT_EQ(look(0), c.shows_icons ? "Off" : "");
  // In the row with an imageless icon the gap is in the middle, so the first and last icons
  // checked here must still change as usual.
  EXPECT_EQ(look(c.icons - 1), c.shows_icons && c.icons == 3 ? "On" : "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, PagedView,
    ::testing::Values(ViewCase{"Horizontal", true, false, 3, false, true, false, true},
                      ViewCase{"Vertical", false, true, 3, false, true, false, true},
                      ViewCase{"BothDirections", true, true, 3, false, true, true, true},
                      ViewCase{"NoDirection", false, false, -1, false, false, true, false},
                      ViewCase{"IconWithoutImageIsSkipped", true, false, 3, true, true, false, true},
                      ViewCase{"TooFewIcons", true, false, 2, false, true, false, false},
                      ViewCase{"NoIconParent", true, false, -1, false, true, false, false},
                      ViewCase{"LooksNotSet", true, false, 3, false, false, false, false}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- SnapScroller

class SnapStrip : public PageScrollers {
 protected:
  // A strip of panels 450 apart; panCount may say more panels than there are.
  void build(int pan_count, int panels, float scale_offset) {
    // The template is 450 wide and the panels are 400, so the spacing can be told apart from a
    // panel's own width. All panels start at x 0 and y 30, which lets the tests see what the
    // layout changes and what it keeps.
    boot_scene([=, this](Engine& e) {
      GameObject& canvas = e.create_object("Canvas");
      canvas.add_component<engine::Canvas>();
      GameObject& strip = scenes::ui_element(e, "Strip", canvas, {0, 0, 0}, {400, 260});
      snapper = &strip.add_component<SnapScroller>();
      snapper->panTemplate = &scenes::ui_element(e, "Template", canvas, {0, 0, 0}, {450, 260});
      for (int i = 0; i < panels; ++i)
        snapper->instPans.emplace_back(&scenes::ui_element(e, "Panel" + std::to_string(i), strip, {0, 30, 0}, {400, 260}));
      snapper->panCount = pan_count;
      snapper->snapSpeed = 10;
      snapper->scaleSpeed = 10;
      snapper->scaleOffset = scale_offset;
      snapper->panOffset = 450;
    });
    // The layout is in place after this frame. The tests move the strip only afterwards, so they
    // begin with panPos already filled.
    engine.step_frame();
    strip = &RectTransform::of(snapper->game_object());
  }
  [[nodiscard]] float panel_scale(int i) const { return snapper->instPans[static_cast<std::size_t>(i)]->transform().local_scale().x; }
  SnapScroller* snapper = nullptr;
  RectTransform* strip = nullptr;
};

TEST_F(SnapStrip, LaysThePanelsOutByTheTemplatesWidthAndScalesThemByTheirDistance) {
  build(4, 4, 0.5f);
  for (int i = 0; i < 4; ++i) {
    const engine::Vec3 at = snapper->instPans[static_cast<std::size_t>(i)]->transform().local_position();
    EXPECT_EQ(at, (engine::Vec3{450.0f * static_cast<float>(i), 30, 0}));
    // panPos holds the strip position that centres a panel, which is the panel's own position
    // negated: panel 2 stands at 900, 30 and gives -900, -30. The first entry is 0, 0 although its
    // panel is at height 30 as well.
    EXPECT_EQ(snapper->panPos[static_cast<std::size_t>(i)], (Vec2{-450.0f * static_cast<float>(i), i == 0 ? 0.0f : -30.0f}));
  }
  engine.run_for(2);
  // 0.5 × 450 / d, within 0.5..1, lifted by 0.3: the centred panel 1.3, the next 0.8 and on.
  EXPECT_NEAR(panel_scale(0), 1.3f, 1e-3f);
  EXPECT_NEAR(panel_scale(1), 0.8f, 1e-3f);
  // Panel 3 is 1350 away, so 225 / 1350 is about 0.17. The lower limit lifts it to 0.5 and it ends
  // at 0.8, the same scale as the panel next to the centre.
  EXPECT_NEAR(panel_scale(3), 0.8f, 1e-3f);
  EXPECT_EQ(snapper->instPans[0]->transform().local_scale().z, 0);

  strip->set_anchored_position({-300, 0});  // a panel 150 from panel 1, 300 from panel 0
  // Dragging holds back the glide alone. The nearest panel is still chosen and the scales still
  // follow the distances, as the checks below show.
  snapper->scrolling(true);
  engine.run_for(2);
  EXPECT_EQ(strip->anchored_position().x, -300) << "no glide while the user drags";
  EXPECT_EQ(snapper->selectionPanID, 1);
  EXPECT_NEAR(panel_scale(1), 1.3f, 1e-3f) << "225 / 150, capped at 1";
  EXPECT_NEAR(panel_scale(0), 1.05f, 1e-3f) << "225 / 300 = 0.75";
  // Ending the drag is all it takes to start the glide, since the nearest panel was already known
  // while the strip was held.
  snapper->scrolling(false);
  engine.run_for(2);
  EXPECT_NEAR(strip->anchored_position().x, -450, 0.01f) << "glided to the nearest panel";
  EXPECT_EQ(strip->anchored_position().y, 0);
}

TEST_F(SnapStrip, TiesKeepTheLowerPanelAndACentredPanelWithoutOffsetIsNotANumberlessScale) {
  build(3, 3, 0);
  // Both panels are 225 away. A later panel has to be strictly nearer to take the selection, so
  // the tie stays with panel 0.
  strip->set_anchored_position({-225, 0});  // halfway between panels 0 and 1
  snapper->scrolling(true);
  engine.run_for(0.5);
  EXPECT_EQ(snapper->selectionPanID, 0);
  // The strip still counts as dragged, so it stays at 0 and panel 0 has distance 0. With an offset
  // of 0 its ratio is then 0 / 0, which is not a number, and an eased scale would carry such a
  // value from frame to frame.
  strip->set_anchored_position({0, 0});
  engine.run_for(1);
  for (int i = 0; i < 3; ++i) {
    EXPECT_FALSE(std::isnan(panel_scale(i))) << i;
    EXPECT_NEAR(panel_scale(i), 0.8f, 1e-3f) << i << ": no offset, every panel at the smallest scale";
  }
}

// The count says six but there are two panels. At -900, where a third panel would be centred, the
// nearest real one is panel 1, so the strip must glide back to -450 without reading past the
// lists.
TEST_F(SnapStrip, APanelCountAboveThePanelsThereAreIsBounded) {
  build(6, 2, 0.5f);
  EXPECT_EQ(snapper->panPos.size(), 2u);
  strip->set_anchored_position({-900, 0});
  engine.run_for(2);
  EXPECT_EQ(snapper->selectionPanID, 1);
  EXPECT_NEAR(strip->anchored_position().x, -450, 0.01f);
}

}  // namespace
