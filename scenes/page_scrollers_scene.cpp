// Scene data of "Page_Scrollers": the two page-snapping scrollers. Above, three pages in a scroll view
// that flips a page on a quick swipe, with previous and next buttons and a selection icon per page;
// below, a strip of four panels that glides to the nearest panel and scales each by its distance.
#include "platform/core/engine.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/event_trigger.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "scenes/scene_kit.h"
#include "shell/ScrollSnapRect.h"
#include "shell/SnapScroller.h"

using namespace engine;

namespace scenes {

namespace {

constexpr Vec2 kPage{800, 450};
constexpr int kPages = 3;
constexpr Vec2 kPanel{400, 260};
constexpr float kPanelSpacing = 450;
constexpr int kPanels = 4;

// A view that drags its content sideways only, without gliding on after a drag: the scrollers settle.
ScrollRect& scroll_view(GameObject& view, GameObject& content) {
  auto& scroll = view.add_component<ScrollRect>();
  scroll.set_content(&RectTransform::of(content));
  scroll.set_horizontal(true);
  scroll.set_vertical(false);
  scroll.set_inertia(false);
  return scroll;
}

void add_paged_view(Engine& e, GameObject& canvas) {
  GameObject& view = image(e, "Pages_View", canvas, {0, 150, 0}, kPage).game_object();
  GameObject& content = ui_element(e, "Pages_Content", view, {0, 0, 0}, kPage);
  for (int page = 1; page <= kPages; ++page) art(e, numbered("Page_", page), content, {0, 0, 0}, kPage);
  scroll_view(view, content);
  auto& pager = view.add_component<ScrollSnapRect>();

  Button& previous = button(e, "Previous_Page_Button", canvas, {-520, 150, 0}, {140, 140});
  Button& next = button(e, "Next_Page_Button", canvas, {520, 150, 0}, {140, 140});
  pager.prevButton = &previous.game_object();
  pager.nextButton = &next.game_object();
  pager.back = &previous;
  pager.next = &next;

  GameObject& icons = ui_element(e, "Page_Icons", canvas, {0, -110, 0}, {200, 60});
  pager.unselectedPage = Sprite{"Page_Icon_Off", {40, 40}};
  pager.selectedPage = Sprite{"Page_Icon_On", {56, 56}};
  for (int page = 1; page <= kPages; ++page)
    art(e, numbered("Page_Icon_", page), icons, {-60.0f + 60.0f * static_cast<float>(page - 1), 0, 0}, {40, 40})
        .set_sprite(pager.unselectedPage);
  pager.pageSelectionIcons = &icons;
}

void add_snapping_strip(Engine& e, GameObject& canvas) {
  GameObject& view = image(e, "Snap_View", canvas, {0, -330, 0}, {1500, 320}).game_object();
  GameObject& strip = ui_element(e, "Snap_Strip", view, {0, 0, 0}, kPanel);
  // The panels stand beside the strip's own rectangle, so the view does not hold the strip to its edges.
  scroll_view(view, strip).set_movement_type(ScrollRect::MovementType::Unrestricted);
  auto& snapper = strip.add_component<SnapScroller>();
  snapper.panTemplate = &hidden(ui_element(e, "Snap_Panel_Template", view, {0, 0, 0}, {kPanelSpacing, kPanel.y}));
  for (int panel = 1; panel <= kPanels; ++panel)
    snapper.instPans.emplace_back(&art(e, numbered("Snap_Panel_", panel), strip, {0, 0, 0}, kPanel).game_object());
  snapper.panCount = kPanels;
  snapper.snapSpeed = 10;
  snapper.scaleOffset = 0.5f;
  snapper.scaleSpeed = 10;
  snapper.panOffset = static_cast<int>(kPanelSpacing);

  auto& trigger = view.add_component<EventTrigger>();
  trigger.on(EventTrigger::Type::BeginDrag).add_binding(MethodBinding::call(snapper, "scrolling", true));
  trigger.on(EventTrigger::Type::EndDrag).add_binding(MethodBinding::call(snapper, "scrolling", false));
}

}  // namespace

void build_page_scrollers(Engine& e) {
  GameObject& canvas = e.create_object("Canvas");
  canvas.add_component<Canvas>().set_reference_resolution(kFullScreen);
  art(e, "Bg", canvas, {0, 0, 0}, kFullScreen);
  add_paged_view(e, canvas);
  add_snapping_strip(e, canvas);
}

}  // namespace scenes
