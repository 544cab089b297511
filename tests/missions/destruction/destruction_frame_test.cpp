// What the five destruction missions do the same way: the start, the skip buttons, the no-video panel,
// the rewarded skip, the completion's keys and hand-over once per visit, home, the back key and the tap
// gate, over every scene.
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "missions/destruction/destruction_frame.h"
#include "missions/destruction/destruction_mission_fixture.h"
#include "platform/ui/widgets/button.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

// Runs one set of checks over five scenes: a kScenes row holds what differs between them, and a
// test body reads its row through GetParam, opens the scene and drives it by taps, the back key or
// direct calls. Stored keys are written before the scene opens, because the start already chooses
// by them, for instance which skip button shows. Results are read from Prefs, from the recorded
// events, writes and scene loads, and from the live mission component. Where a body loops over
// stored values it goes back to "MainMenu" after a round, so that the next round starts the scene
// anew.
struct SceneCase {
  const char* scene;
  int number;
  // Keys the completion sets to 0. The two spaces belong to the key names, and scene 04 has two
  // keys, so the list can't be worked out from the scene number.
  std::vector<const char*> level_keys;
  // Truck stored by the start, one below the scene number in scenes 01 to 04. Empty means the
  // start must leave the stored truck alone.
  std::optional<int> truck_at_start;
  const char* next_scene;  // with no category chosen and the flow switch off
  const char* first_hand;
  const char* first_machine;
};
const SceneCase kScenes[] = {
    {"Destruction Scene 01", 1, {"DestructionLevel  2"}, 0, "Washing", "Hand_Indication", "DemolishingCrane_Holder"},
    {"Destruction Scene 02", 2, {"DestructionLevel  3"}, 1, "Washing", "Hand_Indication", "DemolishingCrane_Holder"},
    {"Destruction Scene 03", 3, {"DestructionLevel  4"}, 2, "Washing", "Hand_Indication_Shreder", "Shreder_Holder"},
    {"Destruction Scene 04", 4, {"DestructionLevel  4", "DestructionLevel  5"}, 3, "Assembling", "Hand_Indication_Shreder",
     "Shreder_Holder"},
    {"Destruction Scene 05", 5, {"DestructionLevel  5"}, std::nullopt, "MainMenu", "Hand_Indication_Bulldozer",
     "Bulldozer_Holder"},
};
// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// SceneCase; a failure then prints the scene's name instead of raw bytes.
void PrintTo(const SceneCase& c, std::ostream* out) { *out << c.scene; }
// The "0" is fixed text, so this fits one-digit numbers: 4 gives "SkipLevel_Destruction_Scene_04".
std::string skip_key(const SceneCase& c) { return "SkipLevel_Destruction_Scene_0" + std::to_string(c.number); }

class DestructionFrameTest : public testing_support::DestructionMissionTest,
                             public ::testing::WithParamInterface<SceneCase> {
 protected:
  // Searches by the shared base type on each call, so it follows a reopened scene. Call it only
  // while a mission scene is open: the failed expectation doesn't stop the dereference.
  [[nodiscard]] DestructionMission& mission() {
    auto* m = engine.find_object_of_type<DestructionMission>();
    EXPECT_NE(m, nullptr);
    return *m;
  }
  // Counts writes instead of reading the value, because a second completion would store the same 1
  // again. Writes made by the test itself count too.
  [[nodiscard]] int writes_of(const std::string& key) {
    int n = 0;
    for (const auto& entry : journal("key")) n += entry.fields["key"] == key;
    return n;
  }
  [[nodiscard]] int loads_of(const std::string& scene) {
    int n = 0;
    for (const std::string& name : scenes_loaded()) n += name == scene;
    return n;
  }
};

// GoogleTest allows only letters, digits and underscores in a parameter name, which rules out the
// scene names with their spaces.
std::string scene_label(const ::testing::TestParamInfo<SceneCase>& info) {
  return "Scene_0" + std::to_string(info.param.number);
}

}  // namespace

TEST_P(DestructionFrameTest, TheStartReportsItStoresTheTruckAndCallsTheMachineInAfterATenthOfASecond) {
  const SceneCase& c = GetParam();
  // 9 matches no row's truck, so a start that stores nothing (scene 05) can be told from one that
  // stores 0 to 3.
  Prefs::set_int("Selected_Destruction_Truck", 9);
  open(c.scene);
  EXPECT_EQ(Time::target_frame_rate(), 60);
  EXPECT_EQ(custom_events(), (std::vector<std::string>{destruction_event(c.scene, "Start")}));
  EXPECT_EQ(progressions(), (std::vector<std::string>{"Start " + std::string(c.scene) + "_GamePlay"}));
  EXPECT_EQ(Prefs::get_int("Selected_Destruction_Truck"), c.truck_at_start.value_or(9));
  EXPECT_TRUE(mission().is_invoking("Start_01"));
  // 0.12 s lies just past the delay of 0.1 s, so the pending call has run by now.
  run_to(0.12);
  EXPECT_FALSE(mission().is_invoking("Start_01"));
  EXPECT_TRUE(mission().Truck_Sound->is_playing()) << "the machine drives in";
}

TEST_P(DestructionFrameTest, TheFreeSkipShowsOnlyOnceTheSceneWasFinished) {
  const SceneCase& c = GetParam();
  // No key, 0 and 1: a missing key must act like 0. An empty optional equals no number, so in that
  // round the checks below expect Skip_Button hidden and Skip_Button_02 shown.
  for (const std::optional<int> stored : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1}}) {
    SCOPED_TRACE(stored.value_or(-1));
    if (stored) Prefs::set_int(skip_key(c), *stored);
    else Prefs::delete_key(skip_key(c));
    open(c.scene);
    EXPECT_EQ(mission().Skip_Button->active_self(), stored == 1);
    EXPECT_EQ(mission().Skip_Button_02->active_self(), stored != 1);
    open("MainMenu");
  }
}

TEST_P(DestructionFrameTest, TheCompletionStoresItsKeysPlaysTheSwitchAndHandsOverASecondLater) {
  const SceneCase& c = GetParam();
  // From 0 the counter rises to the scene's number; from 5 it stays, as no scene number is higher.
  // Scene 03 gives 3 and 5.
  for (const int counter_before : {0, 5}) {
    SCOPED_TRACE(counter_before);
    Prefs::set_int(skip_key(c), 1);
    Prefs::set_int("Video_Counter_to_Unlock_Destruction", counter_before);
    // A value other than 0, so that the 0 read after the skip proves a write; the default of -1
    // there keeps a missing key from passing.
    for (const char* key : c.level_keys) Prefs::set_int(key, 3);
    open(c.scene);
    run_to(0.5);
    ASSERT_TRUE(tap("Skip_Button"));
    const double skipped = Time::time();
    EXPECT_EQ(Prefs::get_int(skip_key(c)), 1);
    for (const char* key : c.level_keys) EXPECT_EQ(Prefs::get_int(key, -1), 0) << key;
    EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock_Destruction"), std::max(counter_before, c.number));
    EXPECT_TRUE(mission().Scene_Switch_Image->active_self());
    run_until_scene("LoadingScene", 2);
    EXPECT_NEAR(Time::time() - skipped, 1, 2 * kFrame);
    EXPECT_EQ(loadingScene::sceneToBeLoad, c.next_scene);
    EXPECT_EQ(custom_events().back(), destruction_event(c.scene, "Start")) << "a skip sends no \"Complete\"";
    open("MainMenu");
  }
}

TEST_P(DestructionFrameTest, TheCompletionRunsOncePerVisitWhateverCallsItAgain) {
  const SceneCase& c = GetParam();
  Prefs::set_int(skip_key(c), 1);
  max->rewarded_loaded = true;
  open(c.scene);
  run_to(0.5);
  ASSERT_TRUE(tap("Skip_Button"));
  // A tap on the rewarded skip stores this name when a video is ready. Writing it by hand lets the
  // callback act as if such a skip were still pending for this scene.
  Prefs::set_string("Rewarded_Skip_Scene_Name", c.scene);
  Game_AdsManager_Values::instance->Rewarded_CallBack();  // a late reward
  mission().Skip_Button_Clicked();                       // and a second skip
  run_until_scene("LoadingScene", 2);
  // Longer than the one second between a completion and its hand-over, so a second completion
  // would have loaded its scene by now.
  engine.run_for(1.5);
  EXPECT_EQ(writes_of(skip_key(c)), 2) << "the test's own write and one completion";
  EXPECT_EQ(loads_of("LoadingScene"), 1);
}

TEST_P(DestructionFrameTest, WithoutAReadyVideoTheSkipOpensTheNoVideoPanelAndStoresNothing) {
  const SceneCase& c = GetParam();
  open(c.scene);
  run_to(0.5);
  ASSERT_TRUE(tap("Skip_Button_02"));
  EXPECT_TRUE(mission().NoVideo_Skip->active_self());
  EXPECT_TRUE(mission().PopUp_Show_Sound->is_playing());
  EXPECT_FALSE(Prefs::has_key("Rewarded_Skip_Scene_Name"));
  EXPECT_FALSE(Prefs::has_key(skip_key(c)));
  // A completion would hand over after one second, so still being in the scene after 1.5 s shows
  // that none began.
  engine.run_for(1.5);
  EXPECT_EQ(Scenes::active_name(), c.scene);
}

TEST_P(DestructionFrameTest, ARewardedSkipCompletesTheSceneThroughTheAdManager) {
  const SceneCase& c = GetParam();
  open(c.scene);
  run_to(0.5);
  max->rewarded_loaded = true;
  ASSERT_TRUE(tap("Skip_Button_02"));
  EXPECT_EQ(Prefs::get_string("Rewarded_Skip_Scene_Name"), c.scene);
  EXPECT_TRUE(mission().Button_Sound[2]->is_playing());
  deliver();
  engine.step_frame();
  EXPECT_EQ(Prefs::get_int(skip_key(c)), 1);
  run_until_scene("LoadingScene", 1.5);
  EXPECT_EQ(loadingScene::sceneToBeLoad, c.next_scene);
}

TEST_P(DestructionFrameTest, HomeReportsBackAndLeavesForTheMenuWithNoKeyWritten) {
  const SceneCase& c = GetParam();
  open(c.scene);
  run_to(3);
  ASSERT_TRUE(tap("Home_Button"));
  EXPECT_EQ(custom_events().back(), destruction_event(c.scene, "Back"));
  EXPECT_EQ(progressions().back(), "Fail " + std::string(c.scene) + "_GamePlay");
  // Checked straight after the tap: home doesn't take the one-second delay of a completion.
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
  EXPECT_FALSE(Prefs::has_key(skip_key(c)));
}

TEST_P(DestructionFrameTest, TheBackKeyOpensTheQuitPanelWhileTheSceneRunsOn) {
  const SceneCase& c = GetParam();
  open(c.scene);
  run_to(1);
  back_key();
  EXPECT_TRUE(mission().Exit_Panel->active_self());
  ASSERT_TRUE(until_shown(c.first_hand, 10)) << "the machine arrives beneath the panel";
}

TEST_P(DestructionFrameTest, ATapIsTakenOnlyWhenTheGateIsOpenAndNotWhileTheStageRuns) {
  const SceneCase& c = GetParam();
  open(c.scene);
  ASSERT_TRUE(until_shown(c.first_hand, 10));
  DestructionMission& m = mission();
  // Some scenes may have the gate open as soon as the hand shows; the early tap is tried only
  // where it is still closed.
  if (!gate_open(c.first_machine)) {
    EXPECT_FALSE(tap(c.first_machine) && m.Button_Press_Counter != 0) << "a tap before the controls are back";
    EXPECT_EQ(m.Button_Press_Counter, 0);
  }
  // An ASSERT inside this helper ends only the helper, not the test, so the counter check that
  // follows is what shows a tap that never landed.
  tap_when_ready(c.first_hand, c.first_machine);
  EXPECT_EQ(m.Button_Press_Counter, 1);
  EXPECT_FALSE(engine.find(c.first_hand)) << "the tap hides the hand";
  EXPECT_FALSE(gate_open(c.first_machine));
  engine.run_for(0.5);
  // The result is ignored, since the tap may or may not hit something; the unchanged counter is
  // what matters.
  tap(c.first_machine);
  EXPECT_EQ(m.Button_Press_Counter, 1) << "the stage runs with the gate closed";
}

TEST_P(DestructionFrameTest, TheFirstPromptPlaysWhileTheMachineWaits) {
  const SceneCase& c = GetParam();
  open(c.scene);
  ASSERT_TRUE(until_shown(c.first_hand, 10));
  // Collects the playing sources whose names begin with "Tap_"; rfind with position 0 is a prefix
  // test. A size of 1 rules out both silence and two prompts at once.
  std::vector<AudioSource*> playing;
  for (AudioSource* source : engine.find_objects_of_type<AudioSource>())
    if (source->is_playing() && source->name().rfind("Tap_", 0) == 0) playing.push_back(source);
  EXPECT_EQ(playing.size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Scenes, DestructionFrameTest, ::testing::ValuesIn(kScenes), scene_label);
