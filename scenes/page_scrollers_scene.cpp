// Scene data of "Page_Scrollers": the two page-snapping scrollers. Above, three pages in a scroll view
// that flips a page on a quick swipe, with previous and next buttons and a selection icon per page;
// below, a strip of four panels that glides to the nearest panel and scales each by its distance.
#include <string>

#include "platform/core/engine.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/canvas.h"
#include "platform/ui/widgets/event_trigger.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/method_binding.h"
#include "platform/ui/widgets/scroll_rect.h"
#include "scenes/ui_layout.h"
#include "shell/ScrollSnapRect.h"
#include "shell/SnapScroller.h"

namespace scenes {

using namespace engine;

namespace {

constexpr Vec2 kScreen{1920, 1080};
constexpr Vec2 kPage{800, 450};
constexpr int kPages = 3;
constexpr Vec2 kPanel{400, 260};
constexpr float kPanelSpacing = 450;
constexpr int kPanels = 4;

Image& picture(Engine& e, const std::string& name, GameObject& parent, Vec2 position, Vec2 size, bool takes_taps) {
  Image& image = add_ui_element(e, name, parent, position, size).add_component<Image>();
  image.set_sprite(Sprite{name, size});
  image.set_raycast_target(takes_taps);
  return image;
}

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
  GameObject& view = picture(e, "Pages_View", canvas, {0, 150}, kPage, true).game_object();
  GameObject& content = add_ui_element(e, "Pages_Content", view, {0, 0}, kPage);
  for (int page = 1; page <= kPages; ++page) picture(e, "Page_" + std::to_string(page), content, {0, 0}, kPage, false);
  scroll_view(view, content);
  auto& pager = view.add_component<ScrollSnapRect>();

  Button& previous = picture(e, "Previous_Page_Button", canvas, {-520, 150}, {140, 140}, true).game_object().add_component<Button>();
  Button& next = picture(e, "Next_Page_Button", canvas, {520, 150}, {140, 140}, true).game_object().add_component<Button>();
  pager.prevButton = &previous.game_object();
  pager.nextButton = &next.game_object();
  pager.back = &previous;
  pager.next = &next;

  GameObject& icons = add_ui_element(e, "Page_Icons", canvas, {0, -110}, {200, 60});
  pager.unselectedPage = Sprite{"Page_Icon_Off", {40, 40}};
  for (int page = 1; page <= kPages; ++page)
    picture(e, "Page_Icon_" + std::to_string(page), icons, {-60.0f + 60.0f * static_cast<float>(page - 1), 0}, {40, 40}, false)
        .set_sprite(pager.unselectedPage);
  pager.pageSelectionIcons = &icons;
  pager.selectedPage = Sprite{"Page_Icon_On", {56, 56}};
}

void add_snapping_strip(Engine& e, GameObject& canvas) {
  GameObject& view = picture(e, "Snap_View", canvas, {0, -330}, {1500, 320}, true).game_object();
  GameObject& strip = add_ui_element(e, "Snap_Strip", view, {0, 0}, kPanel);
  scroll_view(view, strip);
  auto& snapper = strip.add_component<SnapScroller>();
  GameObject& spacing = add_ui_element(e, "Snap_Panel_Template", view, {0, 0}, {kPanelSpacing, kPanel.y});
  spacing.set_active(false);
  snapper.panTemplate = &spacing;
  for (int panel = 1; panel <= kPanels; ++panel)
    snapper.instPans.emplace_back(&picture(e, "Snap_Panel_" + std::to_string(panel), strip, {0, 0}, kPanel, false).game_object());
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
  canvas.add_component<Canvas>().set_reference_resolution(kScreen);
  picture(e, "Bg", canvas, {0, 0}, kScreen, false);
  add_paged_view(e, canvas);
  add_snapping_strip(e, canvas);
}

}  // namespace scenes
