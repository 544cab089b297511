/*
 * Pins down the stored progress keys and the small read and write functions around them. Saved
 * games are looked up by these exact strings, so a changed space or digit would lose a player's
 * progress. The store tests create an engine first, since the functions work on its key-value
 * store, and they cover defaults, counters that may only rise, sums at the integer limits and the
 * table from scene name to vehicle.
 */
#include <gtest/gtest.h>

#include <climits>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "platform/core/engine.h"
#include "platform/store/key_value_store.h"
#include "shell/progression_keys.h"

using namespace progression;

// Spacing is part of a key. Mission thresholds have two spaces and a bare number, as in "Level
// 2", while video thresholds have one space and two digits, as in "Level 02", so the same level
// number gives two separate keys.
TEST(ProgressionKeysTest, KeyNamesKeepTheirStoredSpellings) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {mission_level_threshold(2), "Level  2"},
      {mission_level_threshold(7), "Level  7"},
      {video_level_threshold(2), "Level 02"},
      {destruction_mission_level_threshold(4), "DestructionLevel  4"},
      {destruction_video_level_threshold(3), "DestructionLevel 03"},
      {construction_skip_flag(1), "SkipLevel_Scene_01"},
      {construction_skip_flag(13), "SkipLevel_Scene_13"},
      {destruction_skip_flag(5), "SkipLevel_Destruction_Scene_05"},
      {minigame_skip_flag("Fueling", "Construction Scene 05"), "SkipLevel_Fueling_Construction Scene 05"},
      {minigame_finished_flag("Washing"), "Washingstart"},
      {std::string(Contruction_Played_Completely), "Contruction_Played_Completely"},
  };
  for (const auto& [made, stored] : cases) EXPECT_EQ(made, stored);
}

TEST(ProgressionKeysTest, AbsentKeysReadTheirDefaultsAndCountersNeverFall) {
  engine::Engine engine;
  EXPECT_EQ(read_int(Video_Counter_to_Unlock), 0);
  EXPECT_EQ(read_string(Next_Scene), "");
  raise_to_at_least(Video_Counter_to_Unlock, 3);
  EXPECT_EQ(read_int(Video_Counter_to_Unlock), 3);
  // Raising to 1 when 3 is stored leaves the 3, so replaying an early level cannot take back an
  // unlock.
  raise_to_at_least(Video_Counter_to_Unlock, 1);
  EXPECT_EQ(read_int(Video_Counter_to_Unlock), 3);
  // Writing 0 still creates the key, which has_key tells apart from an absent key that merely
  // reads as 0. The video key stays absent, so the two spellings do not share a value.
  write_int(mission_level_threshold(2), 0);
  EXPECT_TRUE(engine.store().has_key("Level  2"));
  EXPECT_FALSE(engine.store().has_key("Level 02"));
}

TEST(ProgressionKeysTest, StoredCountersNearTheIntLimitsStopThereInsteadOfWrapping) {
  engine::Engine engine;
  // Each row is stored value, change and result. INT_MAX + 1 stays at INT_MAX, as signed overflow
  // is undefined in C++. INT_MIN + 1 moves normally, so a counter at a limit can still leave it.
  const std::vector<std::tuple<int, int, int>> cases = {
      {INT_MAX, 1, INT_MAX}, {INT_MIN, -1, INT_MIN}, {INT_MIN, 1, INT_MIN + 1}, {2, -1, 1}, {0, 1, 1}};
  for (const auto& [stored, delta, after] : cases) {
    write_int(Video_Counter_to_Unlock, stored);
    add_to_int(Video_Counter_to_Unlock, delta);
    EXPECT_EQ(read_int(Video_Counter_to_Unlock), after) << stored << " + " << delta;
  }
  add_to_int("Absent", -1);
  EXPECT_EQ(read_int("Absent"), -1) << "an absent key counts from 0";
}

TEST(ProgressionKeysTest, EveryConstructionLevelPositionSelectsItsVehicle) {
  // Scenes 01 to 10 share a vehicle in pairs, and 11 to 14 all use 8. The numbers 3 and 5 belong
  // to no scene. A name outside the table gives no value rather than a default vehicle.
  const std::vector<std::pair<std::string, std::optional<int>>> table = {
      {"Construction Scene 01", 1}, {"Construction Scene 02", 1}, {"Construction Scene 03", 2},
      {"Construction Scene 04", 2}, {"Construction Scene 05", 4}, {"Construction Scene 06", 4},
      {"Construction Scene 07", 6}, {"Construction Scene 08", 6}, {"Construction Scene 09", 7},
      {"Construction Scene 10", 7}, {"Construction Scene 11", 8}, {"Construction Scene 12", 8},
      {"Construction Scene 13", 8}, {"Construction Scene 14", 8}, {"MainMenu", std::nullopt},
      {"Construction Scene 15", std::nullopt}, {"", std::nullopt}};
  for (const auto& [scene, truck] : table) EXPECT_EQ(construction_truck_for(scene), truck) << scene;
}
