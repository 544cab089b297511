/*
 * Builds the stored key names and gives typed access to the store. Keys are plain text matched
 * exactly, so a changed blank or zero in a builder would read a different, absent entry and lose
 * the saved progress. Additions go through saturating_add before they are written back.
 */
#include "shell/progression_keys.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <utility>

#include "platform/core/facades.h"

namespace progression {
namespace {

// 3 gives "03" and 12 gives "12"; the buffer has room for any 32-bit int with its sign.
std::string two_digits(int n) {
  char buffer[16];
  std::snprintf(buffer, sizeof buffer, "%02d", n);
  return buffer;
}

}  // namespace

std::string mission_level_threshold(int level) { return "Level  " + std::to_string(level); }
std::string destruction_mission_level_threshold(int level) { return "DestructionLevel  " + std::to_string(level); }
// The zero is part of the text, so this suits single digits: 2 gives "Level 02", but 10 would give
// "Level 010".
std::string video_level_threshold(int digit) { return "Level 0" + std::to_string(digit); }
std::string destruction_video_level_threshold(int digit) { return "DestructionLevel 0" + std::to_string(digit); }

std::string construction_skip_flag(int scene) { return "SkipLevel_Scene_" + two_digits(scene); }
std::string destruction_skip_flag(int scene) { return "SkipLevel_Destruction_Scene_" + two_digits(scene); }

std::string minigame_skip_flag(std::string_view minigame, std::string_view next_scene) {
  return "SkipLevel_" + std::string(minigame) + "_" + std::string(next_scene);
}

std::string minigame_finished_flag(std::string_view scene) { return std::string(scene) + "start"; }

// An exact match on the whole name: "Construction Scene 05" gives 4, and a different spelling
// gives none. A new construction scene needs its own row.
std::optional<int> construction_truck_for(std::string_view scene) {
  static const std::pair<std::string_view, int> table[] = {
      {"Construction Scene 01", 1}, {"Construction Scene 02", 1}, {"Construction Scene 03", 2},
      {"Construction Scene 04", 2}, {"Construction Scene 05", 4}, {"Construction Scene 06", 4},
      {"Construction Scene 07", 6}, {"Construction Scene 08", 6}, {"Construction Scene 09", 7},
      {"Construction Scene 10", 7}, {"Construction Scene 11", 8}, {"Construction Scene 12", 8},
      {"Construction Scene 13", 8}, {"Construction Scene 14", 8}};
  for (const auto& [name, truck] : table)
    if (name == scene) return truck;
  return std::nullopt;
}

int read_int(std::string_view key) { return engine::Prefs::get_int(key); }
std::string read_string(std::string_view key) { return engine::Prefs::get_string(key); }
void write_int(std::string_view key, int value) { engine::Prefs::set_int(key, value); }
void write_string(std::string_view key, std::string_view value) { engine::Prefs::set_string(key, value); }

// With 5 stored, 3 changes nothing and 7 is written. An absent key reads 0, so a value of 0 or
// less is not stored.
void raise_to_at_least(std::string_view key, int value) {
  if (read_int(key) < value) write_int(key, value);
}

void add_to_int(std::string_view key, int delta) { write_int(key, saturating_add(read_int(key), delta)); }

// The sum is made in long long, where two ints cannot overflow, and then clamped: INT_MAX + 1
// gives INT_MAX.
int saturating_add(int a, int b) {
  return static_cast<int>(std::clamp<long long>(static_cast<long long>(a) + b, INT_MIN, INT_MAX));
}

}  // namespace progression
