/*
 * Makes a scroll view rest on whole pages. The start measures the pages and places the first one;
 * after that the arrow buttons and the end of a drag both go through LerpToPage, which sets a
 * target that update glides to frame by frame. A new drag cancels the glide. The page icons follow
 * whichever page is nearest to the content's current position, so they can change while it is
 * still moving.
 */
#include "shell/ScrollSnapRect.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

#include "platform/core/facades.h"

using namespace engine;

namespace {

float squared_distance(Vec2 a, Vec2 b) {
  const Vec2 d = a - b;
  return d.x * d.x + d.y * d.y;
}

}  // namespace

ScrollSnapRect::ScrollSnapRect() {
  EXPOSE_METHODS(&ScrollSnapRect::NextScreen, &ScrollSnapRect::PreviousScreen);
}

void ScrollSnapRect::start() {
  _scrollRectComponent = get_component<ScrollRect>();
  _scrollRectRect = &RectTransform::of(game_object());
  _container = _scrollRectComponent->content();
  _pageCount = _container->game_object().child_count();
  const bool horizontal = _scrollRectComponent->horizontal(), vertical = _scrollRectComponent->vertical();
  if (horizontal == vertical)
    Debug::log_warning("Confusing setting of horizontal/vertical direction. Default set to horizontal.");
  // Both directions on, or both off, end up horizontal; only vertical alone gives a vertical
  // layout.
  _horizontal = horizontal || !vertical;
  _lerp = false;
  // The order matters: SetPage reads the positions computed here, and SetPageSelection does
  // nothing until InitPageSelection has turned the icons on.
  SetPagePositions();
  SetPage(startingPage);
  InitPageSelection();
  SetPageSelection(startingPage);
  // The listeners hold a Ref and test it on each click, so they skip the call once it is empty.
  Ref<ScrollSnapRect> self = this;
  if (Button* forward = nextButton ? nextButton->get_component<Button>() : nullptr)
    forward->on_click().add_listener([self] {
      if (self) self->NextScreen();
    });
  if (Button* backward = prevButton ? prevButton->get_component<Button>() : nullptr)
    backward->on_click().add_listener([self] {
      if (self) self->PreviousScreen();
    });
  update_arrows();
}

// Equal pages of the view's own width (or height), whole units, laid out from the content's centre.
void ScrollSnapRect::SetPagePositions() {
  const Rect view = _scrollRectRect->rect();
  const int s = static_cast<int>(_horizontal ? view.width : view.height);
  const int length = _pageCount * s;
  // A swipe as long as a whole page or longer no longer counts as a fast swipe.
  _fastSwipeThresholdMaxLimit = s;
  _container->set_size_delta(_horizontal ? Vec2(static_cast<float>(length), 0) : Vec2(0, static_cast<float>(length)));
  _container->set_anchored_position(_horizontal ? Vec2(static_cast<float>(length / 2), 0)
                                                : Vec2(0, static_cast<float>(length / 2)));
  _pagePositions.clear();
  for (int i = 0; i < _pageCount; ++i) {
    // Three pages of width 800 give a length of 2400 and page centres at -800, 0 and 800. Vertical
    // pages run the other way, from 800 down to -800, so the first is on top.
    const Vec2 at = _horizontal ? Vec2(static_cast<float>(s / 2 - length / 2 + i * s), 0)
                                : Vec2(0, static_cast<float>(-s / 2 + length / 2 - i * s));
    RectTransform::of(*_container->game_object().child(i)).set_anchored_position(at);
    // The content has to move opposite to a page's offset to bring that page to the middle, hence
    // the negated values.
    _pagePositions.push_back({-at.x, -at.y});
  }
}

// Needs at least one page, since std::clamp requires its lower bound not to exceed the upper; both
// callers return early when there are none.
int ScrollSnapRect::clamped(int page) const { return std::clamp(page, 0, _pageCount - 1); }

void ScrollSnapRect::SetPage(int aPageIndex) {
  if (_pageCount == 0) return;
  _currentPage = clamped(aPageIndex);
  _container->set_anchored_position(_pagePositions[static_cast<std::size_t>(_currentPage)]);
}

void ScrollSnapRect::LerpToPage(int aPageIndex) {
  if (_pageCount == 0) return;
  // The current page changes at once, before the glide ends, so a second quick press counts on
  // from the target. Past either end the clamp keeps the outermost page.
  _currentPage = clamped(aPageIndex);
  _lerpTo = _pagePositions[static_cast<std::size_t>(_currentPage)];
  _lerp = true;
  update_arrows();
}

void ScrollSnapRect::NextScreen() { LerpToPage(_currentPage + 1); }
void ScrollSnapRect::PreviousScreen() { LerpToPage(_currentPage - 1); }

void ScrollSnapRect::update_arrows() {
  if (back) back->set_interactable(_currentPage != 0);
  if (next) next->set_interactable(_currentPage != _pageCount - 1);
}

void ScrollSnapRect::update() {
  if (!_lerp) return;
  // The fraction of the remaining way covered in this frame. With a rate of 10, a frame of 0.02 s
  // covers 0.2 of it, so 100 units become 80; the cap at 1 keeps a long frame from overshooting.
  const float t = std::clamp(decelerationRate * static_cast<float>(Time::delta_time()), 0.0f, 1.0f);
  const Vec2 at = _container->anchored_position();
  _container->set_anchored_position(at + (_lerpTo - at) * t);
  // The distance is squared, so 0.25 means within half a unit. Steps that cover only a fraction
  // keep closing in without landing, so the last bit is a jump, and the velocity is cleared so
  // that leftover scrolling does not carry the content off the page.
  if (squared_distance(_container->anchored_position(), _lerpTo) < 0.25f) {
    _container->set_anchored_position(_lerpTo);
    _lerp = false;
    _scrollRectComponent->set_velocity({});
  }
  if (_showPageSelection) SetPageSelection(GetNearestPage());
}

int ScrollSnapRect::GetNearestPage() const {
  const Vec2 at = _container->anchored_position();
  int nearest = _currentPage;
  float smallest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < _pagePositions.size(); ++i) {
    const float d = squared_distance(at, _pagePositions[i]);
    // The strict comparison gives a tie to the lower page; without pages the current one is
    // returned.
    if (d < smallest) {
      smallest = d;
      nearest = static_cast<int>(i);
    }
  }
  return nearest;
}

// ---- drag

void ScrollSnapRect::on_begin_drag(const PointerEventData& /*event*/) {
  // Otherwise update would keep pulling the content towards the old target during the drag.
  _lerp = false;
  _dragging = false;
}

void ScrollSnapRect::on_drag(const PointerEventData& /*event*/) {
  // Time and position are taken at the first drag event, and the swipe is later measured from
  // these.
  if (!_dragging) {
    _dragging = true;
    _timeStamp = Time::unscaled_time();
    _startPosition = _container->anchored_position();
  } else if (_showPageSelection) {
    SetPageSelection(GetNearestPage());
  }
}

void ScrollSnapRect::on_end_drag(const PointerEventData& /*event*/) {
  const Vec2 now = _container->anchored_position();
  // Positive means forward in both directions: content dragged left from 0 to -120 gives 120, as
  // does content dragged up by 120.
  const float moved = _horizontal ? _startPosition.x - now.x : now.y - _startPosition.y;
  const bool quick = Time::unscaled_time() - _timeStamp < fastSwipeThresholdTime;
  const float size = std::abs(moved);
  // Only a short, quick swipe turns a page by direction; any other drag settles on the nearest
  // page, which may be the one it started from.
  if (quick && size > static_cast<float>(fastSwipeThresholdDistance) &&
      size < static_cast<float>(_fastSwipeThresholdMaxLimit)) {
    if (moved > 0) NextScreen();
    else PreviousScreen();
  } else {
    LerpToPage(GetNearestPage());
  }
  _dragging = false;
}

// ---- page selection icons

void ScrollSnapRect::InitPageSelection() {
  _showPageSelection = unselectedPage && selectedPage;
  if (!_showPageSelection) return;
  // Icons are matched to pages by index, so the counts must be equal.
  if (!pageSelectionIcons || pageSelectionIcons->child_count() != _pageCount) {
    Debug::log_warning("Different count of pages and selection icons - will not show page selection");
    _showPageSelection = false;
    return;
  }
  for (int i = 0; i < _pageCount; ++i) {
    Image* icon = pageSelectionIcons->child(i)->get_component<Image>();
    if (!icon) Debug::log_error("Page selection icon at position " + std::to_string(i) + " is missing Image component");
    // An entry is added even without an image, which keeps the list index equal to the page
    // number.
    _pageSelectionImages.emplace_back(icon);
  }
}

// An icon without an image is skipped: the other icons are still marked.
void ScrollSnapRect::SetPageSelection(int aPageIndex) {
  // Called on every frame of a glide, so an unchanged page returns early.
  if (!_showPageSelection || _previousPageSelectionIndex == aPageIndex) return;
  auto mark = [this](int page, const Sprite& look) {
    if (page < 0 || page >= static_cast<int>(_pageSelectionImages.size())) return;
    if (Image* icon = _pageSelectionImages[static_cast<std::size_t>(page)].get_if_alive()) {
      icon->set_sprite(look);
      icon->set_native_size();
    }
  };
  // The old icon is reset before the new one is marked; page numbers outside the list are skipped.
  mark(_previousPageSelectionIndex, *unselectedPage);
  mark(aPageIndex, *selectedPage);
  _previousPageSelectionIndex = aPageIndex;
}
