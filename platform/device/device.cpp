/*
 * Forms the aspect ratio and local clock from the profile, and hands vibrations, URLs and quits to
 * the reporter, or drops them when none is installed.
 */
#include "platform/device/device.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

namespace engine {

float Device::aspect() const {
  return static_cast<float>(profile_.screen_width) / static_cast<float>(profile_.screen_height);
}

void Device::set_screen_size(int width, int height) {
  // Both sizes are checked before either is stored, so a refused call changes nothing.
  if (width <= 0 || height <= 0) throw std::invalid_argument("screen size must be positive");
  profile_.screen_width = width;
  profile_.screen_height = height;
}

void Device::report(const std::string& type, nlohmann::json fields) const {
  if (reporter_) reporter_(type, std::move(fields));
}

void Device::vibrate(int milliseconds) { report("vibrate", {{"ms", milliseconds}}); }

void Device::open_url(const std::string& url) { report("url", {{"url", url}}); }

void Device::quit() {
  if (quit_requested_) return;
  // Set before reporting, so a quit() made from inside the reporter returns at once.
  quit_requested_ = true;
  report("quit", nlohmann::json::object());
}

LocalDateTime Device::local_now() const {
  using namespace std::chrono;
  // The cast drops the fraction: a start of 10:00:00 and an uptime of 90.7 give 10:01:30. Without
  // an uptime source the clock stands at the start.
  const auto elapsed = seconds{static_cast<long long>(uptime_ ? uptime_() : 0.0)};
  const sys_seconds now = profile_.local_start + elapsed;
  const sys_days day = floor<days>(now);
  const year_month_day ymd{day};
  const hh_mm_ss<seconds> time{now - day};
  return {static_cast<int>(ymd.year()), static_cast<int>(static_cast<unsigned>(ymd.month())),
          static_cast<int>(static_cast<unsigned>(ymd.day())), static_cast<int>(time.hours().count()),
          static_cast<int>(time.minutes().count()), static_cast<int>(time.seconds().count()),
          static_cast<int>(weekday{day}.c_encoding())};
}

}  // namespace engine
