/*
 * Decides which scene follows a finished mini-game, and reports the player's start, completion or
 * exit to analytics. The state is held in stored keys rather than in the object: a finished wash
 * moves the keys to the next level, stores that level's truck and picks the next mini-game, and
 * the later steps read the same keys until fueling opens the level itself. The button handlers
 * drive this, and their reports read the same level key, so a report has to go out before the keys
 * move on.
 */
#include "minigames/MiniGameRouting.h"

#include <optional>

#include "platform/core/facades.h"
#include "services/analytics/AnalyticsManager.h"
#include "shell/AdsIdsDef.h"
#include "shell/RewardedSkipCaller.h"
#include "shell/progression_keys.h"
#include "shell/scene_hand_over.h"

using namespace engine;
namespace keys = progression;

namespace minigame_routing {

namespace {

constexpr std::string_view kMainMenu = "MainMenu";
constexpr std::string_view kAssembling = "Assembling";
constexpr std::string_view kFueling = "Fueling";
constexpr std::string_view kWashing = "Washing";
constexpr std::string_view kLastConstructionLevel = "Construction Scene 14";

// Read afresh on each call, so a changed setting counts from the next decision; any value but 1
// means the ordinary flow.
bool alternative_flow() { return keys::read_int("Keldro_Flow") == 1; }

// One step along the category's level list: the entry after the stored position becomes the level the
// chain heads to, "MainMenu" once the list is used up; an unknown position leaves the keys as they are.
void advance_level_list(const std::vector<Sprite>& levels) {
  // Only the sprites' names matter here: they have to match the scene names in the tables below.
  // With A, B, C listed and A stored, B is written to both keys.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    if (levels[i].name != keys::read_string(keys::Next_Scene_Automatically)) continue;
    const std::string next = i + 1 < levels.size() ? levels[i + 1].name : std::string(kMainMenu);
    keys::write_string(keys::Next_Scene_Automatically, next);
    keys::write_string(keys::Next_Scene, next);
    // Without this skip the next turn would match the name just written and run on down the list
    // to the menu.
    ++i;  // the walk goes on after the entry just stored
  }
}

// The views point at string literals, so the static tables can hold them for the whole run.
struct LevelRow {
  std::vector<std::string_view> levels;
  int truck;
  std::string_view target;
  std::string_view alternative_target;  // with the alternative flow
};

// The row of the level the chain now heads to stores its truck and gives the target; a level past the
// table gives nothing and stores nothing.
std::optional<std::string> from_table(const std::vector<LevelRow>& table, std::string_view truck_key) {
  // This is the level after the wash just finished, because the list has already been advanced.
  // With "Construction Scene 09" stored, truck 7 is written and the target is Assembling, or
  // Fueling in the alternative flow.
  const std::string level = keys::read_string(keys::Next_Scene_Automatically);
  for (const LevelRow& row : table) {
    for (std::string_view name : row.levels) {
      if (name != level) continue;
      keys::write_int(truck_key, row.truck);
      return std::string(alternative_flow() ? row.alternative_target : row.target);
    }
  }
  return std::nullopt;
}

std::string after_construction_wash() {
  static const std::vector<LevelRow> table = {
      {{"Construction Scene 01", "Construction Scene 02"}, 1, kAssembling, kAssembling},
      {{"Construction Scene 03", "Construction Scene 04"}, 2, kAssembling, kAssembling},
      {{"Construction Scene 05", "Construction Scene 06"}, 4, kAssembling, kAssembling},
      {{"Construction Scene 07", "Construction Scene 08"}, 6, kAssembling, kAssembling},
      {{"Construction Scene 09", "Construction Scene 10"}, 7, kAssembling, kFueling},
      {{"Construction Scene 11", "Construction Scene 12", "Construction Scene 13"}, 8, kAssembling, kAssembling},
  };
  // A miss leaves the truck key at its earlier value, which is what the last level then starts
  // with.
  if (auto target = from_table(table, keys::Selected_Construction_Truck)) return *target;
  // The last level has no mini-games before it and opens straight; past the list, the menu.
  const std::string level = keys::read_string(keys::Next_Scene_Automatically);
  return level == kLastConstructionLevel ? level : std::string(kMainMenu);
}

std::string after_destruction_wash(WashTable wash_table) {
  // A row whose target is its own level, as for "Destruction Scene 02", goes from the wash
  // straight into driving.
  static const std::vector<LevelRow> live = {
      {{"Destruction Scene 01"}, 0, kFueling, kFueling},
      {{"Destruction Scene 02"}, 1, "Destruction Scene 02", "Destruction Scene 02"},
      {{"Destruction Scene 03"}, 2, kAssembling, kFueling},
      {{"Destruction Scene 04"}, 3, kFueling, kFueling},
      {{"Destruction Scene 05"}, 4, kAssembling, kFueling},
  };
  static const std::vector<LevelRow> first_generation = {
      {{"Destruction Scene 01"}, 0, kAssembling, kAssembling},
      {{"Destruction Scene 02"}, 1, kAssembling, "Destruction Scene 02"},
      {{"Destruction Scene 03"}, 2, kAssembling, kAssembling},
      {{"Destruction Scene 04"}, 3, kAssembling, kFueling},
      {{"Destruction Scene 05"}, 4, kAssembling, kAssembling},
  };
  const auto& table = wash_table == WashTable::Live ? live : first_generation;
  // A used-up list has stored "MainMenu", which no row holds, so it ends in this fallback too.
  return from_table(table, keys::Selected_Destruction_Truck).value_or(std::string(kMainMenu));
}

std::string after_assembling() {
  // In the alternative flow these two levels skip fueling and open right after assembling.
  if (alternative_flow()) {
    const std::string level = keys::read_string(keys::Next_Scene_Automatically);
    if (level == "Construction Scene 05" || level == "Destruction Scene 03") return level;
  }
  return std::string(kFueling);
}

}  // namespace

std::string next_scene(std::string_view active_scene, const std::vector<Sprite>& construction,
                       const std::vector<Sprite>& destruction, WashTable wash_table) {
  // Fueling is the last step before driving, so it opens the level that the wash stored.
  if (active_scene == kFueling) return keys::read_string(keys::Next_Scene);
  if (active_scene == kWashing) {
    // With no category chosen in this run there is no level to move on: back to the menu.
    if (AdsIdsDef::Is_Construction) {
      // The advance has to come first: the table lookup reads the key it writes, and would
      // otherwise choose the level already stored. Construction wins if both flags are set.
      advance_level_list(construction);
      return after_construction_wash();
    }
    if (AdsIdsDef::Is_Destruction) {
      advance_level_list(destruction);
      return after_destruction_wash(wash_table);
    }
    return std::string(kMainMenu);
  }
  // Any scene other than fueling and washing is treated as assembling.
  return after_assembling();
}

void hand_over(std::string target) {
  if (!Scenes::has_scene(target)) {
    Debug::log_error("The mini-game's next scene \"" + target + "\" is not a scene of the game; going to the menu");
    target = std::string(kMainMenu);
  }
  hand_over_to(target);
}

void report_custom_event(const MiniGameKind& kind, std::string_view status) {
  if (!AdsIdsDef::Is_Construction && !AdsIdsDef::Is_Destruction) return;
  const char* mode = AdsIdsDef::Is_Construction ? "Construction_Mode" : "Destruction_Mode";
  AnalyticsManager::ReportCustomEvent(
      AnalyticsType::GameData,
      {mode, keys::read_string(keys::Next_Scene), std::string(kind.activity), std::string(status)});
}

// Any status besides "Start" and "Complete" counts as Fail, so leaving with "Back" is recorded as
// a failed attempt.
void report_progression(const MiniGameKind& kind, std::string_view status) {
  const GAProgressionStatus progression = status == "Start"      ? GAProgressionStatus::Start
                                          : status == "Complete" ? GAProgressionStatus::Complete
                                                                 : GAProgressionStatus::Fail;
  AnalyticsManager::ReportProgressionEvent(progression,
                                           keys::read_string(keys::Next_Scene) + std::string(kind.progression_suffix));
}

}  // namespace minigame_routing

// Without a chosen category the custom event is dropped, but the progression event is still sent.
void MiniGameRouting::report(std::string_view status) const {
  minigame_routing::report_custom_event(kind_, status);
  minigame_routing::report_progression(kind_, status);
}

void MiniGameRouting::Next_Button_Func() {
  Time::set_time_scale(1);
  keys::write_int(skip_name, 1);
  // Reported before next_scene runs, since after a wash that call overwrites Next_Scene and the
  // completion would be credited to the following level.
  report("Complete");
  minigame_routing::hand_over(
      minigame_routing::next_scene(Scenes::active_name(), Construction_Images, Destruction_Images));
}

// The level keys stay untouched, so the chain keeps its place.
void MiniGameRouting::Home_Button_Clicked() {
  report("Back");
  hand_over_to("MainMenu");
}

// Stops scaled game time; Next_Button_Func sets it back to 1.
void MiniGameRouting::pausBtnFun() { Time::set_time_scale(0); }

// Pairs handler names with calls. The lambdas hold this object and the skip caller by reference,
// so both have to outlive the returned bindings.
std::vector<MiniGameRouting::Binding> MiniGameRouting::shared_bindings(RewardedSkipCaller& skip) {
  return {{"Skip_Button_Clicked", [this] { Skip_Button_Clicked(); }},
          {"Next_Button_Func", [this] { Next_Button_Func(); }},
          {"Show_Rewarded_Unlock_Skip_Panel", [&skip] { skip.Show_Rewarded_Unlock_Skip_Panel(); }},
          {"RewardedVideo_Calling_Skip", [&skip] { skip.RewardedVideo_Calling_Skip(); }},
          {"Home_Button_Clicked", [this] { Home_Button_Clicked(); }},
          {"pausBtnFun", [this] { pausBtnFun(); }}};
}
