/*
 * Start sets the panels in a row and records a strip position for each; every physics step then
 * picks the nearest panel, rescales them all and glides the strip to the pick. A drag reported
 * through scrolling holds back the glide only, while picking and scaling go on.
 */
#include "shell/SnapScroller.h"

#include <algorithm>
#include <limits>

#include "platform/core/facades.h"

using namespace engine;

namespace {

constexpr float kSmallestScale = 0.5f;
constexpr float kLargestScale = 1;
constexpr float kScaleLift = 0.3f;

// Moves `current` toward `target` by a smooth step whose share grows with the speed.
float smooth_step(float current, float target, float speed) {
  // At speed 10 and a step of 0.02 s the share is 0.2, eased to 0.104, so about a tenth of the gap
  // closes per step. The clamp keeps a high speed from overshooting the target.
  float t = std::clamp(speed * static_cast<float>(Time::fixed_delta_time()), 0.0f, 1.0f);
  t = 3 * t * t - 2 * t * t * t;
  return target * t + current * (1 - t);
}

// 0.8 far away up to 1.3 at the centre; a panel exactly at the centre with no offset is far away, not NaN.
float target_scale(float strength, float distance) {
  const float ratio = strength == 0 ? 0 : strength / distance;
  return std::clamp(ratio, kSmallestScale, kLargestScale) + kScaleLift;
}

}  // namespace

SnapScroller::SnapScroller() {
  EXPOSE_METHODS(&SnapScroller::scrolling);
  REQUIRE_FIELDS(panTemplate, instPans);
}

// A negative panCount becomes 0 before the cast, which would otherwise turn it into a huge size.
std::size_t SnapScroller::panels() const {
  return std::min(static_cast<std::size_t>(std::max(panCount, 0)), instPans.size());
}

void SnapScroller::start() {
  contentRect = &RectTransform::of(game_object());
  panPos.assign(panels(), Vec2{});
  panScale.assign(panels(), Vec2{});
  const float spacing = RectTransform::of(*panTemplate).rect().width;
  // Each panel builds on the one just placed, so the order counts: with the first at x 0 and a
  // width of 300, panel 2 lands at 600 and its entry is -600. Panel 0 is not moved and its entry
  // stays zero.
  for (std::size_t i = 1; i < panels(); ++i) {
    Transform& panel = instPans[i]->transform();
    const Vec3 before = instPans[i - 1]->transform().local_position();
    panel.set_local_position({before.x + spacing, panel.local_position().y, 0});
    panPos[i] = {-panel.local_position().x, -panel.local_position().y};
  }
}

void SnapScroller::fixed_update() {
  const float content_x = contentRect->anchored_position().x;
  float nearest = std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < panels(); ++i) {
    const float distance = std::abs(content_x - panPos[i].x);
    if (distance < nearest) {
      nearest = distance;
      selectionPanID = static_cast<int>(i);
    }
    // A product of 200 at distance 250 gives a ratio of 0.8 and, with the lift, a scale of 1.1.
    const float target = target_scale(scaleOffset * static_cast<float>(panOffset), distance);
    Transform& panel = instPans[i]->transform();
    const Vec3 now = panel.local_scale();
    panScale[i] = {smooth_step(now.x, target, scaleSpeed), smooth_step(now.y, target, scaleSpeed)};
    panel.set_local_scale({panScale[i].x, panScale[i].y, 0});
  }
  if (isScrolling || panels() == 0) return;
  contentVector.x = smooth_step(content_x, panPos[static_cast<std::size_t>(selectionPanID)].x, snapSpeed);
  contentRect->set_anchored_position({contentVector.x, contentVector.y});
}

void SnapScroller::scrolling(bool scrol) { isScrolling = scrol; }
