#pragma once
#include <string>

// Track scenes are named "Level" followed by the level number.
[[nodiscard]] std::string race_track_scene(int level);
// How many track scenes the build holds: "Level0" up to the first missing number.
[[nodiscard]] int race_track_count();
// The level of the active track scene, from its name; the stored "SelectedLevel" outside a track.
[[nodiscard]] int race_track_level();
