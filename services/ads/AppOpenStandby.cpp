/*
 * Holds the overlay's wanted state in a static flag that start() reads, so an overlay created
 * after the dismissing touch deactivates itself at once. The timer runs on unscaled time, so it
 * advances even while game time is stopped.
 */
#include "services/ads/AppOpenStandby.h"

#include "platform/core/facades.h"
#include "platform/device/input.h"
#include "services/ads/AdsManager.h"

using namespace engine;

namespace {
constexpr float kStandsAtLeastSeconds = 1;
}

void AppOpenStandby::start() { game_object().set_active(flag); }

void AppOpenStandby::update() {
  timer += static_cast<float>(Time::unscaled_delta_time());
  if (!flag || Input::touch_count() < 1 || !(timer > kStandsAtLeastSeconds)) return;
  flag = false;
  game_object().set_active(false);
  if (AdsManager* ads = AdsManager::Instance()) ads->SetAppOpenAutoShow(false);
}
