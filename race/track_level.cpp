/*
 * Maps level numbers to track scene names and back. Both directions use the same prefix, so a
 * change to it must match the scene names in the build.
 */
#include "race/track_level.h"

#include <charconv>
#include <string_view>

#include "platform/core/facades.h"
#include "race/race_keys.h"

namespace {
constexpr std::string_view kPrefix = "Level";
}

std::string race_track_scene(int level) { return std::string(kPrefix) + std::to_string(level); }

int race_track_count() {
  int count = 0;
  while (engine::Scenes::has_scene(race_track_scene(count))) ++count;
  return count;
}

int race_track_level() {
  const std::string& scene = engine::Scenes::active_name();
  if (scene.starts_with(kPrefix)) {
    const char* digits = scene.data() + kPrefix.size();
    const char* end = scene.data() + scene.size();
    int level = 0;
    auto [last, error] = std::from_chars(digits, end, level);
    // The digits must run to the end of the name: "Level12" gives 12, while "Level" and "Level2b"
    // fall through to the stored level.
    if (error == std::errc() && last == end && digits != end) return level;
  }
  return race_keys::read_int(race_keys::SelectedLevel);
}
