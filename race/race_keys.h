#pragma once
// The race's stored keys. Flags are ints with 3 for owned, reached or on; an absent int reads 0.
// The race shares the one store of the whole game, so nothing here deletes or rewrites what the
// truck game keeps.
#include <string>
#include <string_view>

#include "shell/progression_keys.h"

namespace race_keys {

inline constexpr int kOn = 3;  // owned, reached or on

inline constexpr std::string_view Coins = "Coins";
inline constexpr std::string_view SelectedLevel = "SelectedLevel";
inline constexpr std::string_view SelectedCar = "SelectedCar";
inline constexpr std::string_view LevelID = "LevelID";  // the level carousel's last position
inline constexpr std::string_view CarID = "CarID";      // the car carousel's last position
inline constexpr std::string_view AllScoreTemp = "AllScoreTemp";
inline constexpr std::string_view Assistance = "Assistance";

// Settings and first-run markers.
inline constexpr std::string_view EngineVolume = "EngineVolume";
inline constexpr std::string_view MusicVolume = "MusicVolume";
inline constexpr std::string_view ShowDistance = "ShowDistance";
inline constexpr std::string_view CoinAudio = "CoinAudio";
inline constexpr std::string_view Resolution = "Resolution";
inline constexpr std::string_view Quality = "Quality";
inline constexpr std::string_view Loaded = "Loaded";
inline constexpr std::string_view FirstRun = "FirstRun";
inline constexpr std::string_view Update = "Update";

// "Level" + n, "Car" + n: owned when 3.
std::string level_owned(int level);
std::string car_owned(int car);
// "Engine", "Speed", "Suspension" or "Fuel" followed by the car id: the car's upgrade level.
std::string upgrade_level(std::string_view track, int car);
// "BestDistance" followed by the track's level number.
std::string best_distance(int level);

using progression::read_int;  // an absent key reads 0
using progression::write_int;
[[nodiscard]] bool is_on(std::string_view key);  // stored as 3
void add_coins(int amount);
// Pays `price` from "Coins" and stores `owned_key` as 3; false (nothing changes) when the coins fall short.
bool buy(std::string_view owned_key, int price);

// A stored index into a list of `count` items, clamped into it for use. An index outside the list is
// logged and left stored as it is, so a bad value never overwrites what the child bought.
[[nodiscard]] int stored_index(std::string_view key, int count);
[[nodiscard]] int clamped_index(std::string_view what, int value, int count);

}  // namespace race_keys
