#pragma once
// The stored keys that carry progress, unlocking, skipping and level chaining, in one place. Integers
// read 0 and strings read "" when absent; a flag uses 1 for set. The spellings are the stored ones:
// "Contruction_Played_Completely" is misspelled, and "Level  2" (two blanks) is not "Level 02".
#include <optional>
#include <string>
#include <string_view>

namespace progression {

// Level chain.
inline constexpr std::string_view Next_Scene = "Next_Scene";
inline constexpr std::string_view Next_Scene_Automatically = "Next_Scene_Automatically";
inline constexpr std::string_view Selected_Construction_Truck = "Selected_Construction_Truck";
inline constexpr std::string_view Selected_Destruction_Truck = "Selected_Destruction_Truck";
inline constexpr std::string_view Rewarded_Skip_Scene_Name = "Rewarded_Skip_Scene_Name";

// Unlocking and category progress.
inline constexpr std::string_view Video_Counter_to_Unlock = "Video_Counter_to_Unlock";
inline constexpr std::string_view Video_Counter_to_Unlock_Destruction = "Video_Counter_to_Unlock_Destruction";
inline constexpr std::string_view Destruction_Played_Completely = "Destruction_Played_Completely";
inline constexpr std::string_view Contruction_Played_Completely = "Contruction_Played_Completely";
inline constexpr std::string_view Locked_Name_to_Unlock = "Locked_Name_to_Unlock";

// Menu state.
inline constexpr std::string_view Show_Completion_Screen_On_MainMenu = "Show_Completion_Screen_On_MainMenu";
inline constexpr std::string_view Completion_Screen_Percentage = "Completion_Screen_Percentage";
inline constexpr std::string_view Tutorial_Watched = "Tutorial_Watched";

// "Level  2" .. "Level  7": thresholds the construction missions zero (two blanks, no leading zero).
std::string mission_level_threshold(int level);
// "DestructionLevel  2" .. "DestructionLevel  5": thresholds the destruction missions zero.
std::string destruction_mission_level_threshold(int level);
// "Level 02" .. "Level 07" and "DestructionLevel 02" ..: thresholds the unlock videos lower.
std::string video_level_threshold(int digit);
std::string destruction_video_level_threshold(int digit);

// "SkipLevel_Scene_01" .. "SkipLevel_Scene_13" and "SkipLevel_Destruction_Scene_01" .. "_05".
std::string construction_skip_flag(int scene);
std::string destruction_skip_flag(int scene);
// "SkipLevel_Fueling_", "SkipLevel_Washing_", "SkipLevel_Assembling_" followed by the stored "Next_Scene".
std::string minigame_skip_flag(std::string_view minigame, std::string_view next_scene);
// The active scene's name followed by "start": the mini-game was finished once.
std::string minigame_finished_flag(std::string_view scene);

// The truck the mini-games show for a construction level, by a scene of the level (the level position
// or the mission it heads to): 1, 2, 4, 6, 7 or 8; none for a scene in no construction level.
std::optional<int> construction_truck_for(std::string_view scene);

// Typed access with the conventional defaults.
int read_int(std::string_view key);
std::string read_string(std::string_view key);
void write_int(std::string_view key, int value);
void write_string(std::string_view key, std::string_view value);
// Raises a counter to at least `value`, never lowering it; the completions use it.
void raise_to_at_least(std::string_view key, int value);
// Adds `delta` to a stored int, stopping at the int's limits: a stored value near them never wraps.
void add_to_int(std::string_view key, int delta);
// a + b, stopping at the int's limits: arithmetic on a value read from the store.
[[nodiscard]] int saturating_add(int a, int b);

}  // namespace progression
