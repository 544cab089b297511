#pragma once
#include <optional>
#include <vector>

#include "platform/core/behaviour.h"
#include "platform/core/game_object.h"
#include "platform/core/math.h"
#include "platform/core/ref.h"
#include "platform/media/sprite.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "platform/ui/widgets/rect_transform.h"
#include "platform/ui/widgets/scroll_rect.h"

// Turns the children of the scroll view on its object into equal pages: lays them out, settles on the
// nearest page after a drag or flips one page on a fast swipe, drives previous and next buttons, and
// marks the current page with selection icons.
class ScrollSnapRect : public engine::Behaviour {
 public:
  int startingPage = 0;
  float fastSwipeThresholdTime = 0.3f;    // seconds; a fast swipe is shorter
  int fastSwipeThresholdDistance = 100;   // a fast swipe moves more than this
  float decelerationRate = 10;            // speed of the glide to a page
  engine::Ref<engine::GameObject> prevButton, nextButton;  // objects with a button: one page back, forward
  engine::Ref<engine::Button> back, next;  // not interactable on the first and on the last page
  std::optional<engine::Sprite> unselectedPage, selectedPage;  // icons show only when both are set
  engine::Ref<engine::GameObject> pageSelectionIcons;          // one child icon per page

  ScrollSnapRect();
  void start() override;
  void update() override;
  void on_begin_drag(const engine::PointerEventData& event) override;
  void on_drag(const engine::PointerEventData& event) override;
  void on_end_drag(const engine::PointerEventData& event) override;

  void SetPage(int aPageIndex);     // shows the page at once
  void LerpToPage(int aPageIndex);  // glides to the page
  void NextScreen();
  void PreviousScreen();
  [[nodiscard]] int GetNearestPage() const;
  [[nodiscard]] int CurrentPage() const { return _currentPage; }
  [[nodiscard]] const std::vector<engine::Vec2>& PagePositions() const { return _pagePositions; }

 private:
  void SetPagePositions();
  void InitPageSelection();
  void SetPageSelection(int aPageIndex);
  void update_arrows();
  [[nodiscard]] int clamped(int page) const;

  int _fastSwipeThresholdMaxLimit = 0;  // one page width (or height); a fast swipe is shorter
  engine::Ref<engine::ScrollRect> _scrollRectComponent;
  engine::Ref<engine::RectTransform> _scrollRectRect;
  engine::Ref<engine::RectTransform> _container;
  bool _horizontal = true;
  int _pageCount = 0;
  int _currentPage = 0;
  bool _lerp = false;
  engine::Vec2 _lerpTo{};
  std::vector<engine::Vec2> _pagePositions;
  bool _dragging = false;
  double _timeStamp = 0;
  engine::Vec2 _startPosition{};
  bool _showPageSelection = false;
  int _previousPageSelectionIndex = -1;
  std::vector<engine::Ref<engine::Image>> _pageSelectionImages;  // dead where an icon has no image
};
