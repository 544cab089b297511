#pragma once
#include <chrono>
#include <functional>
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace engine {

// The phone the game believes it runs on. Everything is set from tests or the command line.
struct DeviceProfile {
  int screen_width = 1920;
  int screen_height = 1080;
  float dpi = 320;
  int system_memory_mb = 4096;
  std::string app_version = "1.0";
  std::string system_language = "English";
  bool editor = false;  // the game runs in the engine's editor (developer tools on); never on a phone
  // Local wall-clock time at start-up; the local clock then runs with simulated time.
  std::chrono::sys_seconds local_start = std::chrono::sys_days{std::chrono::year{2026} / 1 / 5} + std::chrono::hours{10};
};

struct LocalDateTime {
  int year, month, day, hour, minute, second;
  int day_of_week;  // 0 Sunday .. 6 Saturday
};

// Screen, sleep timeout, vibration, URLs, quitting and device facts. What leaves the game (a vibration,
// an opened URL, a quit) is reported to the journal through the reporter the engine installs.
class Device {
 public:
  using Reporter = std::function<void(const std::string& type, nlohmann::json fields)>;
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;

  explicit Device(DeviceProfile profile = {}) : profile_(std::move(profile)) {}
  void set_reporter(Reporter reporter) { reporter_ = std::move(reporter); }
  void set_uptime_source(std::function<double()> seconds) { uptime_ = std::move(seconds); }

  [[nodiscard]] int screen_width() const { return profile_.screen_width; }
  [[nodiscard]] int screen_height() const { return profile_.screen_height; }
  [[nodiscard]] float aspect() const;  // width / height, in single precision as the game forms it
  void set_screen_size(int width, int height);
  [[nodiscard]] float dpi() const { return profile_.dpi; }

  [[nodiscard]] int sleep_timeout() const { return sleep_timeout_; }
  void set_sleep_timeout(int value) { sleep_timeout_ = value; }
  [[nodiscard]] bool multi_touch_enabled() const { return multi_touch_; }
  void set_multi_touch_enabled(bool on) { multi_touch_ = on; }
  // The mouse cursor's visibility; a phone shows none, so only the value is kept.
  [[nodiscard]] bool cursor_visible() const { return cursor_visible_; }
  void set_cursor_visible(bool visible) { cursor_visible_ = visible; }

  void vibrate(int milliseconds);
  void open_url(const std::string& url);
  void quit();
  [[nodiscard]] bool quit_requested() const { return quit_requested_; }

  [[nodiscard]] int system_memory_mb() const { return profile_.system_memory_mb; }
  void set_system_memory_mb(int mb) { profile_.system_memory_mb = mb; }
  [[nodiscard]] const std::string& app_version() const { return profile_.app_version; }
  [[nodiscard]] const std::string& system_language() const { return profile_.system_language; }
  [[nodiscard]] bool is_editor() const { return profile_.editor; }
  void set_editor(bool editor) { profile_.editor = editor; }
  // The engine's quality level (0 lowest); nothing is drawn, so only the value is kept.
  [[nodiscard]] int quality_level() const { return quality_level_; }
  void set_quality_level(int level) { quality_level_ = level; }
  [[nodiscard]] static const char* platform_name() { return "Android"; }

  [[nodiscard]] LocalDateTime local_now() const;
  void set_local_start(std::chrono::sys_seconds start) { profile_.local_start = start; }

 private:
  void report(const std::string& type, nlohmann::json fields) const;

  DeviceProfile profile_;
  int sleep_timeout_ = kSystemSetting;
  bool multi_touch_ = true;
  bool cursor_visible_ = true;
  bool quit_requested_ = false;
  int quality_level_ = 5;
  Reporter reporter_;
  std::function<double()> uptime_;
};

}  // namespace engine
