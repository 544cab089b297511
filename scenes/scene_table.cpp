#include "scenes/scene_table.h"

#include <algorithm>

#include "missions/construction/Construction_Scene_01.h"
#include "missions/construction/Construction_Scene_02.h"
#include "missions/construction/Construction_Scene_03.h"
#include "missions/construction/Construction_Scene_04.h"
#include "missions/construction/Construction_Scene_05.h"
#include "missions/construction/Construction_Scene_06.h"
#include "missions/construction/Construction_Scene_07.h"
#include "missions/construction/Construction_Scene_08.h"
#include "missions/construction/Construction_Scene_09.h"
#include "missions/construction/Construction_Scene_10.h"
#include "missions/construction/Construction_Scene_11.h"
#include "missions/construction/Construction_Scene_12.h"
#include "missions/construction/Construction_Scene_13.h"
#include "missions/construction/Construction_Scene_14.h"
#include "missions/destruction/Destruction_Scene_01.h"
#include "missions/destruction/Destruction_Scene_02.h"
#include "missions/destruction/Destruction_Scene_03.h"
#include "missions/destruction/Destruction_Scene_04.h"
#include "missions/destruction/Destruction_Scene_05.h"
#include "minigames/assembling/assembleScene.h"
#include "minigames/fueling/FuelScene.h"
#include "minigames/washing/washingScene.h"
#include "minigames_gen1/assembling/Assembling_BarHandler.h"
#include "minigames_gen1/fueling/Fueling.h"
#include "minigames_gen1/washing/Washing.h"
#include "platform/core/engine.h"
#include "platform/core/errors.h"
#include "race/track_level.h"
#include "scenes/destruction_scene_kit.h"
#include "scenes/mission_rig.h"
#include "scenes/race_data.h"
#include "shell/skip_routes.h"

namespace scenes {

using engine::Engine;
using engine::GameObject;

// The builders, one per scene data file of this folder.
void build_start_up_scene(Engine& e, const std::string& max_sdk_key);  // start_up_scene.cpp
void build_policy_panel(GameObject& root);                              // start_up_scene.cpp
void build_loading_scene(Engine& e);                                    // loading_scene.cpp
void build_cut_scene(Engine& e);                                        // cut_scene.cpp
void build_main_menu(Engine& e);                                        // main_menu_scene.cpp
ChildPlan main_menu_plan();                                             // main_menu_scene.cpp
void build_construction_scene_01(Engine& e);                            // construction_scene_01.cpp
void build_construction_scene_02(Engine& e);                            // construction_scene_02.cpp
void build_construction_scene_03(Engine& e);                            // construction_scene_03.cpp
void build_construction_scene_04(Engine& e);                            // construction_scene_04.cpp
void build_construction_scene_05(Engine& e);                            // construction_scene_05.cpp
void build_construction_scene_06(Engine& e);                            // construction_scene_06.cpp
void build_construction_scene_07(Engine& e);                            // construction_scene_07.cpp
void build_construction_scene_08(Engine& e);                            // construction_scene_08.cpp
void build_construction_scene_09(Engine& e);                            // construction_scene_09.cpp
void build_construction_scene_10(Engine& e);                            // construction_scene_10.cpp
void build_construction_scene_11(Engine& e);                            // construction_scene_11.cpp
void build_construction_scene_12(Engine& e);                            // construction_scene_12.cpp
void build_construction_scene_13(Engine& e);                            // construction_scene_13.cpp
void build_construction_scene_14(Engine& e);                            // construction_scene_14.cpp
void build_destruction_scene_01(Engine& e);                             // destruction_scene_01.cpp
void build_destruction_scene_02(Engine& e);                             // destruction_scene_02.cpp
void build_destruction_scene_03(Engine& e);                             // destruction_scene_03.cpp
void build_destruction_scene_04(Engine& e);                             // destruction_scene_04.cpp
void build_destruction_scene_05(Engine& e);                             // destruction_scene_05.cpp
void build_assembling_scene(Engine& e);                                 // assembling_scene.cpp
ChildPlan assembling_plan();                                            // assembling_scene.cpp
void build_washing_scene(Engine& e);                                    // washing_scene.cpp
ChildPlan washing_plan();                                               // washing_scene.cpp
void build_fueling_scene(Engine& e);                                    // fueling_scene.cpp
ChildPlan fueling_plan();                                               // fueling_scene.cpp
void build_first_generation_washing(Engine& e);                         // first_generation_washing_scene.cpp
ChildPlan first_generation_washing_plan();                              // first_generation_washing_scene.cpp
void build_first_generation_fueling(Engine& e);                         // first_generation_fueling_scene.cpp
ChildPlan first_generation_fueling_plan();                              // first_generation_fueling_scene.cpp
void build_first_generation_assembling(Engine& e);                      // first_generation_assembling_scene.cpp
ChildPlan first_generation_assembling_plan();                           // first_generation_assembling_scene.cpp
void build_internet_panel(GameObject& root);                            // internet_panel.cpp
void build_main_menu_carousel(Engine& e);                               // main_menu_carousel_scene.cpp
void build_page_scrollers(Engine& e);                                   // page_scrollers_scene.cpp
void build_test_ads(Engine& e, const std::string& max_sdk_key);         // test_ads_scene.cpp
void build_legacy_ad_callers(Engine& e);                                // legacy_ad_callers_scene.cpp
void build_race_menu(Engine& e);                                        // race_menu_scene.cpp
void build_race_track(Engine& e, int level);                            // race_track_scenes.cpp
void build_race_car(GameObject& root, int car);                         // race_templates.cpp
void build_race_music(GameObject& root, const char* clip);              // race_templates.cpp
void build_race_balloon(GameObject& root, int kind);                    // race_templates.cpp

namespace {

using G = SceneGroup;
using destruction_scene_kit::tap_machines;

// A skip reward in "Washing" completes the controller the scene holds, of either set.
constexpr auto kWashingSkipReward =
    on_either_live_instance<washingScene, &washingScene::Next_Button_Func, Washing, &Washing::Next_Button_Func>;
// Likewise in "Fueling" and "Assembling".
constexpr auto kFuelingSkipReward =
    on_either_live_instance<FuelScene, &FuelScene::Next_Button_Func, Fueling, &Fueling::Next_Button_Func>;
constexpr auto kAssemblingSkipReward =
    on_either_live_instance<assembleScene, &assembleScene::Next_Button_Func, Assembling_BarHandler,
                            &Assembling_BarHandler::Next_Button_Func>;

// A tap mission of the construction category: a child taps `vehicle` each time its hand shows; a skip
// reward runs the live controller's completion.
template <class Mission, auto Completion = &Mission::Show_Congratulation_Panel>
SceneRow construction_mission(const char* name, void (*build)(Engine&), const char* vehicle, int taps) {
  return {.name = name,
          .group = G::ConstructionMission,
          .build = build,
          .play = tap_each_time_the_hand_shows(vehicle, taps),
          .skip_reward = on_live_instance<Mission, Completion>};
}

// A destruction mission; a skip reward shows the live controller's completion panel.
template <class Mission>
SceneRow destruction_mission(const char* name, void (*build)(Engine&), ChildPlan play) {
  return {.name = name,
          .group = G::DestructionMission,
          .build = build,
          .play = std::move(play),
          .skip_reward = on_live_instance<Mission, &Mission::Show_Congratulation_Panel>};
}

// A service mini-game of one of the two sets.
SceneRow mini_game(const char* name, void (*build)(Engine&), ChildPlan play, void (*skip_reward)(), MinigameSet set) {
  return {.name = name,
          .group = G::MiniGame,
          .build = build,
          .play = std::move(play),
          .skip_reward = skip_reward,
          .only_with = set};
}

std::vector<SceneRow> game_rows(const SceneOptions& options) {
  return {
      // The child touches the screen after a moment; a first launch then shows the policy panel to
      // accept, a later one goes straight on, and the wait gives up.
      {.name = "StartUp",
       .build = [key = options.max_sdk_key](Engine& e) { build_start_up_scene(e, key); },
       .play = {ChildStep::wait(1.2), ChildStep::tap("AppOpen_Standby"), ChildStep::wait_for("Accept_Button", 3),
                ChildStep::tap("Accept_Button")}},
      {.name = "LoadingScene", .build = build_loading_scene},
      // A child watches the characters arrive and, from the second intro on, taps the skip button.
      {.name = "_CutScene", .build = build_cut_scene, .play = {ChildStep::wait(4), ChildStep::tap("Skip_Btn")}},
      // A child plays the levels in the order of the cards, destruction first (the construction cards
      // open once it is finished): at each visit it opens the category of the first level it has not
      // played in this run and taps that card. A category's levels run on one into the next, so the
      // child is back only at the end of a category; once every level was played it stays here. The
      // completion screen, when it shows, is tapped first and opens the construction list.
      {.name = "MainMenu", .build = build_main_menu, .play = main_menu_plan()},
      construction_mission<Construction_Scene_01>("Construction Scene 01", build_construction_scene_01,
                                                  "Bulldozer_Holder", 2),
      construction_mission<Construction_Scene_02>("Construction Scene 02", build_construction_scene_02,
                                                  "DropSide_Holder", 3),
      // A child taps the first roller when its hand shows, and the second once it has come in.
      {.name = "Construction Scene 03",
       .group = G::ConstructionMission,
       .build = build_construction_scene_03,
       .play = {ChildStep::wait_for("Hand_Indicatiom", 20), ChildStep::tap("RoadRoller_Button"), ChildStep::wait(1),
                ChildStep::wait_for("Hand_Indicatiom_02", 30), ChildStep::tap("RoadRoller_Button_02"),
                ChildStep::wait(1)},
       .skip_reward = on_live_instance<Construction_Scene_03, &Construction_Scene_03::Video_Skip_Rewarded>},
      construction_mission<Construction_Scene_04>("Construction Scene 04", build_construction_scene_04,
                                                  "TrenchDigger_Holder", 4),
      construction_mission<Construction_Scene_05>("Construction Scene 05", build_construction_scene_05,
                                                  "PillerDriver_Holder", 4),
      construction_mission<Construction_Scene_06>("Construction Scene 06", build_construction_scene_06,
                                                  "DropSide_Holder", 4),
      construction_mission<Construction_Scene_07>("Construction Scene 07", build_construction_scene_07,
                                                  "CementMixture_Holder", 2),
      construction_mission<Construction_Scene_08>("Construction Scene 08", build_construction_scene_08,
                                                  "DropSide_Holder", 4),
      construction_mission<Construction_Scene_09>("Construction Scene 09", build_construction_scene_09,
                                                  "DropSide_Holder", 3),
      construction_mission<Construction_Scene_10, &Construction_Scene_10::Show_Congratulation>(
          "Construction Scene 10", build_construction_scene_10, "DropSide_Holder", 4),
      construction_mission<Construction_Scene_11>("Construction Scene 11", build_construction_scene_11,
                                                  "DropSide_Holder", 3),
      construction_mission<Construction_Scene_12, &Construction_Scene_12::Show_Congratulation>(
          "Construction Scene 12", build_construction_scene_12, "DropSide_Holder", 2),
      construction_mission<Construction_Scene_13>("Construction Scene 13", build_construction_scene_13,
                                                  "DropSide_Holder", 1),
      // The park: a child taps the button when the hand shows, and again once the grass has rolled out.
      // It has no skip, so no skip reward.
      {.name = "Construction Scene 14",
       .group = G::ConstructionFinale,
       .build = build_construction_scene_14,
       .play = tap_each_time_the_hand_shows("DropSide_Holder", 2)},
      // In each destruction mission a child taps the machine on which a hand shows, each time it shows;
      // in scenes 01 and 03 the progress screen's next button follows.
      destruction_mission<Destruction_Scene_01>(
          "Destruction Scene 01", build_destruction_scene_01,
          tap_machines({{"Hand_Indication", "DemolishingCrane_Holder", 2}}, true)),
      destruction_mission<Destruction_Scene_02>(
          "Destruction Scene 02", build_destruction_scene_02,
          tap_machines({{"Hand_Indication", "DemolishingCrane_Holder", 5}}, false)),
      destruction_mission<Destruction_Scene_03>("Destruction Scene 03", build_destruction_scene_03,
                                                tap_machines({{"Hand_Indication_Shreder", "Shreder_Holder", 2},
                                                              {"Hand_Indication_Loader", "Loader_Holder", 3}},
                                                             true)),
      destruction_mission<Destruction_Scene_04>("Destruction Scene 04", build_destruction_scene_04,
                                                tap_machines({{"Hand_Indication_Shreder", "Shreder_Holder", 3},
                                                              {"Hand_Indication_Loader", "Loader_Holder", 4}},
                                                             false)),
      destruction_mission<Destruction_Scene_05>("Destruction Scene 05", build_destruction_scene_05,
                                                tap_machines({{"Hand_Indication_Bulldozer", "Bulldozer_Holder", 2},
                                                              {"Hand_Indication_RoadRoller", "RoadRoller_Holder", 2}},
                                                             false)),
      // The stone that the destruction scenes burst and spill.
      {.name = destruction_scene_kit::kStoneTemplate,
       .group = G::Template,
       .build_template = destruction_scene_kit::build_destruction_stone},
      mini_game("Assembling", build_assembling_scene, assembling_plan(), kAssemblingSkipReward, MinigameSet::Live),
      mini_game("Washing", build_washing_scene, washing_plan(), kWashingSkipReward, MinigameSet::Live),
      mini_game("Fueling", build_fueling_scene, fueling_plan(), kFuelingSkipReward, MinigameSet::Live),
      // The first generation's mini-games, under the same scene names.
      mini_game("Washing", build_first_generation_washing, first_generation_washing_plan(), kWashingSkipReward,
                MinigameSet::FirstGeneration),
      mini_game("Fueling", build_first_generation_fueling, first_generation_fueling_plan(), kFuelingSkipReward,
                MinigameSet::FirstGeneration),
      mini_game("Assembling", build_first_generation_assembling, first_generation_assembling_plan(),
                kAssemblingSkipReward, MinigameSet::FirstGeneration),
      // Scenes that only --start opens. A child turns the carousel on twice and plays the third level.
      {.name = "MainMenu_Carousel",
       .build = build_main_menu_carousel,
       .play = {ChildStep::wait(0.5), ChildStep::tap("Right_Move_Button"), ChildStep::wait(1),
                ChildStep::tap("Right_Move_Button"), ChildStep::wait(1), ChildStep::tap("Play_Button")}},
      // A child pages on twice and back once, then drags the strip one panel on.
      {.name = "Page_Scrollers",
       .build = build_page_scrollers,
       .play = {ChildStep::wait(0.5), ChildStep::tap("Next_Page_Button"), ChildStep::wait(1),
                ChildStep::tap("Next_Page_Button"), ChildStep::wait(1), ChildStep::tap("Previous_Page_Button"),
                ChildStep::wait(1), ChildStep::drag("Snap_Panel_02", "Snap_Panel_01"), ChildStep::wait(2)}},
      // A tester watches a rewarded video from the bench and one through the adapter, asks for an
      // interstitial and the medium rectangle, and hides the banner.
      {.name = "TestAds",
       .build = [key = options.max_sdk_key](Engine& e) { build_test_ads(e, key); },
       .play = {ChildStep::wait(1), ChildStep::tap("ShowRewarded_Button"), ChildStep::wait(2),
                ChildStep::tap("Rewarded_Adapter_Button"), ChildStep::wait(2),
                ChildStep::tap("ShowInterstitial_Button"), ChildStep::wait(2), ChildStep::tap("MrecShow_Button"),
                ChildStep::wait(1), ChildStep::tap("BannerHide_Button")}},
      // A child closes the privacy panel, opens and closes the rate-us panel with the back key, then
      // taps the play sprite.
      {.name = "Legacy_Ad_Callers",
       .build = build_legacy_ad_callers,
       .play = {ChildStep::wait(1), ChildStep::tap("GDPR_Close"), ChildStep::wait(1), ChildStep::back_key(),
                ChildStep::wait(1), ChildStep::back_key(), ChildStep::wait(1), ChildStep::tap("Play_Sprite")}},
      // The ad framework's no-internet pop-up, and the privacy-policy panel of the start-up gate.
      {.name = "Prefabs/InternetPanel", .group = G::Template, .build_template = build_internet_panel},
      {.name = "Prefabs/PolicyPanel (Landscape)", .group = G::Template, .build_template = build_policy_panel},
  };
}

// The driving race, reached with --start "MainScene": its menu, its tracks and its templates.
std::vector<SceneRow> race_rows() {
  // The child plays, keeps the car shown, takes the first level, buys an engine upgrade when the coins
  // allow and starts the race.
  std::vector<SceneRow> rows = {
      {.name = "MainScene",
       .group = G::Race,
       .build = build_race_menu,
       .play = {ChildStep::wait(1.5), ChildStep::tap("PlayButton"), ChildStep::wait(0.5), ChildStep::tap("ChooseCar"),
                ChildStep::wait(0.5), ChildStep::tap("Level_0"), ChildStep::wait(0.5), ChildStep::tap("EngineUpgrade"),
                ChildStep::wait(0.5), ChildStep::tap("StartButton")}}};
  // On a track the child waits for the pedals to reach the car, holds the gas until a panel with a
  // home button shows (the finish line's pop-up, or the lost panel) and goes home.
  const ChildPlan drive = {ChildStep::wait(1), ChildStep::hold("GasPedal", "Home", 240), ChildStep::tap("Home")};
  for (int level = 0; level < race_data::kLevels; ++level)
    rows.push_back({.name = race_track_scene(level),
                    .group = G::Race,
                    .build = [level](Engine& e) { build_race_track(e, level); },
                    .play = drive});
  for (int car = 0; car < race_data::kCars; ++car)
    rows.push_back({.name = race_data::car_template(car),
                    .group = G::Template,
                    .build_template = [car](GameObject& root) { build_race_car(root, car); }});
  rows.push_back({.name = "Race/LevelMusic", .group = G::Template,
                  .build_template = [](GameObject& root) { build_race_music(root, "LevelMusic"); }});
  rows.push_back({.name = "Race/MenuMusic", .group = G::Template,
                  .build_template = [](GameObject& root) { build_race_music(root, "MenuMusic"); }});
  for (int kind = 0; kind < race_data::kBalloonKinds; ++kind)
    rows.push_back({.name = race_data::balloon_template(kind),
                    .group = G::Template,
                    .build_template = [kind](GameObject& root) { build_race_balloon(root, kind); }});
  return rows;
}

bool in_run(const SceneRow& row, const SceneOptions& options) {
  return !row.only_with || *row.only_with == options.minigames;
}

}  // namespace

std::vector<SceneRow> SceneTable::every_row(const SceneOptions& options) {
  std::vector<SceneRow> rows = game_rows(options);
  for (SceneRow& row : race_rows()) rows.push_back(std::move(row));
  return rows;
}

SceneTable::SceneTable(const SceneOptions& options) : SceneTable(every_row(options), options) {}

SceneTable::SceneTable(const std::vector<SceneRow>& every_row, const SceneOptions& options) {
  for (const SceneRow& row : every_row)
    if (in_run(row, options)) rows_.push_back(row);
}

const SceneRow* SceneTable::find(std::string_view name) const {
  auto it = std::find_if(rows_.begin(), rows_.end(), [&](const SceneRow& row) { return row.name == name; });
  return it == rows_.end() ? nullptr : &*it;
}

const ChildPlan* SceneTable::child_plan(std::string_view scene) const {
  const SceneRow* row = find(scene);
  return row ? &row->play : nullptr;
}

std::vector<std::string> SceneTable::names_in(SceneGroup group) const {
  std::vector<std::string> names;
  for (const SceneRow& row : rows_)
    if (row.group == group) names.push_back(row.name);
  return names;
}

void SceneTable::register_row(Engine& engine, const SceneRow& row) const {
  if (row.build_template) engine.resources().register_template(row.name, row.build_template);
  else engine.scenes().register_scene(row.name, row.build);
}

void SceneTable::install_routing() const {
  std::vector<SkipRoute> routes;
  for (const SceneRow& row : rows_)
    if (row.skip_reward) routes.push_back({row.name, row.skip_reward});
  install_skip_routes(std::move(routes));
}

void SceneTable::register_all(Engine& engine) const {
  for (const SceneRow& row : rows_) register_row(engine, row);
  install_routing();
}

void SceneTable::register_only(Engine& engine, const std::vector<std::string>& names) const {
  for (const std::string& name : names) {
    const SceneRow* row = find(name);
    if (!row) throw engine::EngineError("The scene table has no row named '" + std::string(name) + "'");
    register_row(engine, *row);
  }
  install_routing();
}

}  // namespace scenes
