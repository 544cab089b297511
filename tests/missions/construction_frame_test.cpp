// The construction frame, run over every construction scene of the scene table: the start, the screen
// fit, the skip buttons, the video skip with and without a video, the completion once per visit, home,
// the back key and a dead controller. A scene joins by its row in the table.
#include <cctype>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "missions/construction/ConstructionMission.h"
#include "missions/construction_mission_fixture.h"
#include "platform/anim/animator.h"
#include "platform/ui/widgets/button.h"
#include "platform/ui/widgets/image.h"
#include "shell/AdsIdsDef.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

// The names come from a table built here, because GoogleTest asks for the parameters before any
// fixture, and its table member, exists. Scenes of the ConstructionFinale group, which the fixture
// also registers, are not in this list.
std::vector<std::string> construction_scenes() {
  return scenes::SceneTable().names_in(scenes::SceneGroup::ConstructionMission);
}

class ConstructionFrameTest : public testing_support::ConstructionMissionTest,
                          public ::testing::WithParamInterface<std::string> {
 protected:
  const std::string& scene() const { return GetParam(); }
  // Looks the controller up at each call and throws std::logic_error when none is live, so a check
  // that may run after the hand-over has to use values() and key() instead.
  [[nodiscard]] ConstructionMission& mission() { return live_mission(); }
  // Opens the scene as the fixture does and keeps its frame values and skip key, which outlive its
  // controller when the scene hands over at its completion.
  void open(const std::string& name) {
    ConstructionMissionTest::open(name);
    if (auto* live = engine.find_object_of_type<ConstructionMission>()) {
      values_ = live->frame();
      key_ = live->mission_frame().skip_key;
    }
  }
  [[nodiscard]] const ConstructionFrame& values() const { return *values_; }
  [[nodiscard]] const std::string& key() const { return key_; }
  // A scene whose completion loads the hub at once, in the same frame, so nothing of it can be seen after.
  [[nodiscard]] bool leaves_at_the_completion() const { return !values().hand_over_wait; }
  [[nodiscard]] std::string vehicle() { return mission().tap_gate().name(); }
  // The frame's variants that some scenes leave out, for the tests of what they leave out.
  [[nodiscard]] bool skip_completes() { return values().skip == ConstructionFrame::Skip::Completes; }
  [[nodiscard]] bool plays_confetti() { return values().end_particles_delay.has_value(); }
  // The next scene of a completion with no level-chain key stored.
  [[nodiscard]] std::string next_scene() { return values().next_scene; }
  [[nodiscard]] std::size_t keys_stored() { return journal("key").size(); }
  [[nodiscard]] int hub_loads() {
    int loads = 0;
    for (const std::string& name : scenes_loaded()) loads += name == "LoadingScene";
    return loads;
  }
  // The completion ran: its keys, the scene-switch animation, the closed gate; then one hand-over, after
  // the scene's wait or in the completion's own frame.
  void expect_completed_then_handed_over(double completed_at) {
    const std::string next = next_scene();
    EXPECT_EQ(Prefs::get_int(key()), 1);
    // These checks need the live controller, so they come before the hand-over. With no
    // hand_over_wait the scene may already be gone, and they are left out.
    if (!leaves_at_the_completion()) {
      EXPECT_TRUE(mission().Scene_Switch_Image->active_self());
      EXPECT_EQ(mission().Scene_Switch_Image->get_component<Animator>()->current_state(), "Scene_Switch_Anim_In");
      EXPECT_FALSE(gate_open()) << "the tap gate closes at the completion";
      EXPECT_FALSE(mission().Hand_Indication->active_self());
    }
    run_until_scene("LoadingScene", 2);
    // loaded_at() gives the first LoadingScene load in the journal, so none may precede the visit
    // under test. An unset wait counts as 0, and an error of two frames, about 0.033 s, is
    // allowed.
    EXPECT_NEAR(loaded_at("LoadingScene") - completed_at, values().hand_over_wait.value_or(0), 2 * kFrame);
    EXPECT_EQ(loadingScene::sceneToBeLoad, next);
    engine.run_for(0.5);
    EXPECT_EQ(hub_loads(), 1) << "one hand-over";
  }
  // Waits for the gate, then taps the video skip with a video ready; the reward comes when the test
  // delivers it, not when the SDK's thread gets to it.
  [[nodiscard]] bool tap_video_skip_holding_the_reward() {
    run_until_gate_opens();
    // The video is made ready only now, and its events are put on hold before the tap that shows
    // it; set later, the reward could arrive before the test asks for it.
    max->rewarded_loaded = true;
    max->hold_events = true;
    return tap("Skip_Button_02");
  }
  // Plays the child's plan, then runs until the finale has hidden the skip buttons.
  void play_to_the_finale() {
    play_child_plan(scene());
    // Skip_Button_02 going inactive marks the finale, so this works only in a visit that began
    // with that button shown, without a 1 stored under the skip key. The ASSERT leaves just this
    // helper; the calling test runs on.
    ASSERT_TRUE(run_until([&] { return !mission().Skip_Button_02->active_self(); }, 15)) << "no finale";
  }
  void SetUp() override {
    ConstructionMissionTest::SetUp();
    // Must follow the base SetUp, which boots the ad manager. The test of the short confetti list
    // reads the log.
    Debug::set_log_enabled(true);  // the ad manager switches it off
  }
  // The skip key of the scene, from a first visit that the journal then forgets.
  [[nodiscard]] std::string skip_key() {
    open(scene());
    // Loading MainMenu ends the first visit while key_ keeps its value. Clearing the journal then
    // lets the tests count events, stores and hub loads from the second visit alone.
    open("MainMenu");
    engine.journal().clear();
    return key();
  }
  std::optional<ConstructionFrame> values_;
  std::string key_;
};

// How the scene's art stands: every object's activity, place, turn, size and fill.
std::string art_state(const GameObject& object) {
  // The text is compared whole and never parsed, so name, activity and x run together: an active
  // object A at (1, 2), unturned and at scale 1, gives "A11,2,0,1,1". The stream prints six
  // significant digits, so a smaller change goes unseen.
  std::ostringstream out;
  const Transform& t = object.transform();
  out << object.name() << object.active_self() << t.local_position().x << "," << t.local_position().y << ","
      << t.local_euler_angles().z << "," << t.local_scale().x << "," << t.local_scale().y;
  if (const auto* image = object.get_component<Image>()) out << "," << image->fill_amount();
  for (const GameObject* child : object.children()) out << ";" << art_state(*child);
  return out.str();
}

std::string readable(const ::testing::TestParamInfo<std::string>& info) {
  std::string name;
  // GoogleTest takes letters, digits and underscores in a parameter name, so the blanks go:
  // "Construction Scene 01" becomes "ConstructionScene01". The cast keeps isalnum defined for a
  // negative char.
  for (char c : info.param)
    if (std::isalnum(static_cast<unsigned char>(c))) name += c;
  return name;
}

}  // namespace

TEST_P(ConstructionFrameTest, TheStartReportsAndStoresTheScenesNumbers) {
  // The 99 and the rate of 30 are set beforehand so that a scene with no truck or frame rate of
  // its own can be seen to leave them alone.
  Prefs::set_int("Selected_Construction_Truck", 99);
  Time::set_target_frame_rate(30);
  open(scene());
  const ConstructionFrame& f = values();  // the scene's frame values
  EXPECT_EQ(Time::target_frame_rate(), f.sets_frame_rate ? 60 : 30);
  EXPECT_EQ(Prefs::get_int("Selected_Construction_Truck"), f.truck.value_or(99));
  EXPECT_EQ(mission().Button_Press_Counter, f.counter_start.value_or(0));
  EXPECT_EQ(custom_events(), (std::vector<std::string>{mission_event(scene(), "Start")}));
  EXPECT_EQ(progressions(), (std::vector<std::string>{"Start " + scene() + "_GamePlay"}));
  // Nine tenths of the drive: with no delay and a 2 s drive this is 1.9 s after opening, with the
  // arrival due at 2.1 s.
  run_to(0.1 + f.entry.delay + f.entry.seconds * 0.9);  // on the screen by then
  EXPECT_FALSE(gate_open()) << "closed while the vehicle drives in";
  // tap() tells only that there was a target to aim at, not that the button took it, so the
  // unchanged counter is the proof.
  ASSERT_TRUE(tap(vehicle()));
  EXPECT_EQ(mission().Button_Press_Counter, f.counter_start.value_or(0)) << "no stage before the arrival";
  run_until_gate_opens();
  EXPECT_FLOAT_EQ(holder_x(), f.entry.x);
  // The gate opens at the arrival, or once the scene's own arrival steps are done.
  EXPECT_GE(since_open() + 3 * kFrame, 0.1 + f.entry.delay + f.entry.seconds);
  EXPECT_TRUE(mission().Hand_Indication->active_self());
}

TEST_P(ConstructionFrameTest, TheScreenFitShrinksNarrowScreensInTheScenesThatFit) {
  struct Screen {
    int width, height;
    Vec3 scale, position;  // of Scene_Holder, in a scene that fits
  };
  // The ratio is a single-precision quotient: 7:5 gives 1.39999998 and shrinks, 9:5 gives 1.79999995.
  const Screen screens[] = {{1400, 1000, {0.7f, 0.7f, 1}, {0, -60, 1}}, {1024, 768, {0.7f, 0.7f, 1}, {0, -60, 1}},
                            {1800, 1000, {1, 1, 1}, {0, 0, 1}},         {1920, 1200, {1, 1, 1}, {0, 0, 1}},
                            {1920, 1080, {1, 1, 1}, {0, 0, 1}},         {2400, 1080, {1, 1, 1}, {0, 0, 0}}};
  // Three outcomes are covered for scenes that fit: ratios up to 1.4 shrink and move down, 1.6 to
  // 1.8 keep their size but get z 1, and 2.22 stays at the origin. The size is set before open(),
  // so each visit starts with it.
  for (const Screen& s : screens) {
    SCOPED_TRACE(std::to_string(s.width) + "x" + std::to_string(s.height));
    engine.device().set_screen_size(s.width, s.height);
    open(scene());
    const bool fits = values().fits_screen;
    const Transform& root = engine.find("Scene_Holder")->transform();
    EXPECT_EQ(root.local_scale(), fits ? s.scale : Vec3(1, 1, 1));
    EXPECT_EQ(root.local_position(), fits ? s.position : Vec3(0, 0, 0));
    // Compared exactly, so the quotient has to be taken in float as here; 7:5 in double would give
    // another value. A scene that does not fit leaves aspect at 0.
    EXPECT_EQ(mission().aspect, fits ? static_cast<float>(s.width) / static_cast<float>(s.height) : 0);
    open("MainMenu");
  }
}

TEST_P(ConstructionFrameTest, TheFreeSkipShowsOnlyOnceTheSceneWasCompleted) {
  const std::string key = skip_key();
  // The key ends in the last two characters of the scene name: "Construction Scene 07" gives
  // "SkipLevel_Scene_07".
  EXPECT_EQ(key, "SkipLevel_Scene_" + scene().substr(scene().size() - 2));
  for (const std::optional<int> stored : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1},
                                          std::optional<int>{2}}) {
    SCOPED_TRACE(stored.value_or(-1));
    if (stored) Prefs::set_int(key, *stored);
    else Prefs::delete_key(key);
    open(scene());
    // An empty optional compares unequal to 1, so a missing key expects the video skip, as 0 and 2
    // do; just 1 brings the free skip.
    EXPECT_EQ(mission().Skip_Button->active_self(), stored == 1);
    EXPECT_EQ(mission().Skip_Button_02->active_self(), stored != 1);
    open("MainMenu");
  }
}

// A level in play, so that a scene that walks the level list at its completion walks it here too.
TEST_P(ConstructionFrameTest, AFreeSkipCompletesTheSceneOnceAndItsTapGateStaysClosed) {
  Prefs::set_int(skip_key(), 1);
  AdsIdsDef::Is_Construction = true;
  Prefs::set_string("Next_Scene_Automatically", "Construction Scene 01");
  open(scene());
  // Can be asked only after open(), which fills the values. GTEST_SKIP ends the test here.
  if (!skip_completes()) GTEST_SKIP() << scene() << " leaves uncompleted at a skip; its own tests cover it";
  run_until_gate_opens();
  const int counter = mission().Button_Press_Counter;
  ASSERT_TRUE(tap("Skip_Button"));
  // The store's time in the journal is exact, while the clock has moved on by the frames that
  // tap() runs.
  const double completed = stored_at(key());
  if (!leaves_at_the_completion()) {
    const std::size_t keys = keys_stored();
    ASSERT_TRUE(tap("Skip_Button")) << "the button stays until the scene leaves";
    EXPECT_EQ(keys_stored(), keys) << "a second skip stores nothing and walks no level list";
    tap(vehicle());
    EXPECT_EQ(mission().Button_Press_Counter, counter) << "no stage after the completion";
  }
  expect_completed_then_handed_over(completed);
  // The one event is the "Start" of this visit; skip_key() cleared the first visit's from the
  // journal.
  EXPECT_EQ(custom_events().size(), 1u) << "a skip sends no \"Complete\"";
}

TEST_P(ConstructionFrameTest, AVideoSkipCompletesTheSceneWhenTheRewardArrives) {
  open(scene());
  if (!skip_completes()) GTEST_SKIP() << scene() << " leaves uncompleted at a skip; its own tests cover it";
  ASSERT_TRUE(tap_video_skip_holding_the_reward());
  // Stored at the tap, before any reward, since the reward is routed to a controller by this name.
  EXPECT_EQ(Prefs::get_string("Rewarded_Skip_Scene_Name"), scene());
  EXPECT_EQ(max->rewarded_shown, 1);
  EXPECT_TRUE(mission().Button_Sound[2]->is_playing());
  EXPECT_FALSE(mission().NoVideo_Skip->active_self());
  max->deliver_held();
  deliver();
  expect_completed_then_handed_over(stored_at(key()));
  EXPECT_EQ(custom_events().size(), 1u) << "a skip sends no \"Complete\"";
}

TEST_P(ConstructionFrameTest, WithoutAVideoTheSkipOpensTheNoVideoPanelWhichCloses) {
  open(scene());
  run_to(0.5);
  const std::size_t keys = keys_stored();
  ASSERT_TRUE(tap("Skip_Button_02"));
  EXPECT_TRUE(mission().NoVideo_Skip->active_self());
  EXPECT_TRUE(mission().PopUp_Show_Sound->is_playing());
  EXPECT_FALSE(mission().Button_Sound[2]->is_playing());
  EXPECT_EQ(keys_stored(), keys);
  EXPECT_EQ(admob->rewarded_shown + max->rewarded_shown, 0);
  ASSERT_TRUE(tap("NoVideo_Ok"));
  EXPECT_FALSE(mission().NoVideo_Skip->active_self());
  run_until_gate_opens();
  ASSERT_TRUE(tap(vehicle()));
  EXPECT_NE(mission().Button_Press_Counter, values().counter_start.value_or(0)) << "the scene plays on";
}

TEST_P(ConstructionFrameTest, ASkipDuringAStageHandsOverASecondLaterWhileTheStagePlaysOn) {
  Prefs::set_int(skip_key(), 1);
  open(scene());
  if (!skip_completes()) GTEST_SKIP() << scene() << " leaves uncompleted at a skip; its own tests cover it";
  if (leaves_at_the_completion()) GTEST_SKIP() << scene() << " hands over at once: no stage plays on";
  run_until_gate_opens();
  ASSERT_TRUE(tap(vehicle()));
  engine.run_for(1);
  ASSERT_TRUE(tap("Skip_Button"));
  const double skipped = stored_at(key());
  const std::string art = art_state(*mission().Scene_Holder);
  // Half a second has to stay within the hand-over wait, or mission() would find no controller
  // below.
  engine.run_for(0.5);
  EXPECT_EQ(Scenes::active_name(), scene());
  EXPECT_NE(art_state(*mission().Scene_Holder), art) << "the stage plays on under the scene-switch animation";
  expect_completed_then_handed_over(skipped);
}

TEST_P(ConstructionFrameTest, AVideoClosedWithoutARewardLeavesTheSceneAsItWas) {
  open(scene());
  run_until_gate_opens();
  admob->rewarded_loaded = true;
  // The ad closes without a reward event; the two seconds after it give a wrongly started
  // completion time to show.
  admob->rewarded_script = {testing_support::AdEvent::Closed};
  ASSERT_TRUE(tap("Skip_Button_02"));
  deliver();
  engine.run_for(2);
  EXPECT_FALSE(Prefs::has_key(key()));
  EXPECT_FALSE(mission().Scene_Switch_Image->active_self());
  EXPECT_EQ(Prefs::get_string("Rewarded_Skip_Scene_Name"), scene()) << "kept for a reward that may still come";
  ASSERT_TRUE(tap(vehicle()));
  EXPECT_NE(mission().Button_Press_Counter, values().counter_start.value_or(0)) << "the scene plays on";
}

TEST_P(ConstructionFrameTest, TheNextButtonLeavesAtOnceWithoutStoringTheSkipKey) {
  open(scene());
  run_to(1);
  // Checked both ways: a scene whose frame has no next button must not have the method either, and
  // for such a scene the test ends there.
  ASSERT_EQ(mission().has_method("Next_Button_Func"), values().next_button);
  if (!values().next_button) return;
  const std::string next = values().next_scene;
  const std::string key = mission().mission_frame().skip_key;
  mission().call_method("Next_Button_Func");
  engine.step_frame();
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, next);
  EXPECT_FALSE(Prefs::has_key(key));
}

TEST_P(ConstructionFrameTest, ALateRewardAfterAFreeSkipCompletesNothingMore) {
  open(scene());
  if (!skip_completes()) GTEST_SKIP() << scene() << " leaves uncompleted at a skip; its own tests cover it";
  ASSERT_TRUE(tap_video_skip_holding_the_reward());
  // With no skip key stored, Skip_Button is hidden from taps, so its handler is called directly.
  // No frame passes in the call, so the clock gives the completion time.
  mission().Skip_Button_Clicked();
  const double completed = Time::time();
  const std::size_t keys = keys_stored();
  max->deliver_held();
  deliver();
  EXPECT_EQ(keys_stored(), keys) << "the reward finds the scene completed";
  expect_completed_then_handed_over(completed);
}

TEST_P(ConstructionFrameTest, ARewardDuringTheFinaleCancelsItsPendingCompletionAndConfetti) {
  open(scene());
  if (!skip_completes()) GTEST_SKIP() << scene() << " leaves uncompleted at a skip; its own tests cover it";
  ASSERT_TRUE(tap_video_skip_holding_the_reward());
  play_to_the_finale();
  EXPECT_TRUE(mission().is_invoking(mission().mission_frame().completion));
  max->deliver_held();
  deliver();
  // In a scene that leaves at the completion the controller may be gone by now, and mission()
  // would throw.
  if (!leaves_at_the_completion()) {
    EXPECT_FALSE(mission().is_invoking(mission().mission_frame().completion));
    EXPECT_FALSE(mission().is_invoking("Show_End_Particles"));
  }
  expect_completed_then_handed_over(stored_at(key()));
}

TEST_P(ConstructionFrameTest, TheChildPlayingToTheEndGetsTheConfettiAndTheCompletionOnTime) {
  open(scene());
  if (!plays_confetti()) GTEST_SKIP() << scene() << " plays no confetti";
  play_to_the_finale();
  // The finale is noticed within a frame of the buttons hiding, and both delays are measured from
  // here, hence the tolerance of two frames.
  const double finale = Time::time();
  ASSERT_TRUE(run_until([&] { return mission().Confetti_Array[5]->is_playing(); }, 10));
  EXPECT_NEAR(Time::time() - finale, *values().end_particles_delay, 2 * kFrame);
  EXPECT_TRUE(mission().Confetti_Sound->is_playing());
  ASSERT_TRUE(run_until([&] { return Prefs::has_key(key()); }, 10));
  const double completed = Time::time();
  EXPECT_NEAR(completed - finale, values().completion_delay, 2 * kFrame);
  expect_completed_then_handed_over(completed);
  int completes = 0;
  for (const std::string& event : custom_events()) completes += event == mission_event(scene(), "Complete");
  EXPECT_EQ(completes, 1);
}

TEST_P(ConstructionFrameTest, AShortConfettiListIsLoggedAndTheFinaleGoesOn) {
  open(scene());
  if (!plays_confetti()) GTEST_SKIP() << scene() << " plays no confetti";
  mission().Confetti_Array.resize(5);
  play_to_the_finale();
  ASSERT_TRUE(run_until([&] { return engine.log().contains("Confetti_Array", LogLevel::Error); }, 10));
  EXPECT_TRUE(mission().Confetti_Sound->is_playing());
  ASSERT_TRUE(run_until([&] { return Prefs::has_key(key()); }, 10)) << "the finale goes on to the completion";
  run_until_scene("LoadingScene", 2);
}

TEST_P(ConstructionFrameTest, TheFinaleGoesOnInASceneWithoutOneOfItsSkipButtons) {
  open(scene());
  engine.destroy(*engine.find("Skip_Button_02"));
  // play_to_the_finale() cannot be used, since it reads the destroyed Skip_Button_02. The stored
  // key shows the end instead.
  play_child_plan(scene());
  ASSERT_TRUE(run_until([&] { return Prefs::has_key(key()); }, 15));
  run_until_scene("LoadingScene", 2);
}

TEST_P(ConstructionFrameTest, TheCompletionRaisesTheUnlockCounterButNeverLowersIt) {
  for (const std::optional<int> stored : {std::optional<int>{}, std::optional<int>{-2}, std::optional<int>{0},
                                          std::optional<int>{1}, std::optional<int>{5}}) {
    SCOPED_TRACE(stored.value_or(-99));
    if (stored) Prefs::set_int("Video_Counter_to_Unlock", *stored);
    else Prefs::delete_key("Video_Counter_to_Unlock");
    open(scene());
    const std::optional<LevelUnlock> unlock = values().unlock;
    mission().Show_Congratulation_Panel();
    if (unlock) {
      // With an unlock counter of 1, a missing key, -2, 0 and 1 all end at 1, while 5 stays 5.
      EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), std::max(stored.value_or(0), unlock->counter));
      // The default of -1 tells a missing threshold from a stored 0.
      EXPECT_EQ(Prefs::get_int(progression::mission_level_threshold(unlock->level), -1), 0);
      EXPECT_EQ(unlock->level, unlock->counter + 1) << "the level that the counter opens";
    } else {
      // A missing key and a stored 0 both read as 0, so has_key() is needed to show that nothing
      // was written.
      EXPECT_EQ(Prefs::has_key("Video_Counter_to_Unlock"), stored.has_value()) << "the scene unlocks nothing";
      EXPECT_EQ(Prefs::get_int("Video_Counter_to_Unlock"), stored.value_or(0));
    }
    open("MainMenu");
  }
}

TEST_P(ConstructionFrameTest, HomeReportsBackAndLeavesForTheMenuThroughTheHub) {
  const std::string key = skip_key();
  open(scene());
  run_to(3);
  ASSERT_TRUE(tap("Home_Button"));
  EXPECT_EQ(custom_events().back(), mission_event(scene(), "Back"));
  EXPECT_EQ(progressions().back(), "Fail " + scene() + "_GamePlay");
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
  // Going home is not a completion, so the next visit must again offer the video skip.
  EXPECT_FALSE(Prefs::has_key(key));
  run_until_scene("MainMenu", 5);
}

TEST_P(ConstructionFrameTest, TheBackKeyOpensTheQuitPanelWhileTheSceneRunsOn) {
  open(scene());
  // Aims at the middle of the drive: with no delay and a 2 s drive, 1.1 s after opening, so the
  // holder still has way to go when the panel opens.
  run_to(0.1 + values().entry.delay + values().entry.seconds / 2);  // the vehicle drives in
  const float x = mission().vehicle_holder().transform().local_position().x;
  back_key();
  EXPECT_TRUE(mission().Exit_Panel->active_self());
  EXPECT_TRUE(engine.find("Exit_PopUp_Show_Sound")->get_component<AudioSource>()->is_playing());
  engine.run_for(0.5);
  EXPECT_NE(mission().vehicle_holder().transform().local_position().x, x) << "the vehicle drives on beneath the panel";
  ASSERT_TRUE(tap("Exit_No_Button"));
  engine.run_for(0.3);
  EXPECT_FALSE(mission().Exit_Panel->active_self());
}

TEST_P(ConstructionFrameTest, AnEndedScenesControllerIsNotCalledAndTheNextVisitReplacesIt) {
  const scenes::SceneRow* row = table.find(scene());
  ASSERT_NE(row, nullptr);
  ASSERT_NE(row->skip_reward, nullptr);
  open(scene());
  const std::string key = mission().mission_frame().skip_key;
  open("MainMenu");
  // The row's function outlives the controller. Called from MainMenu, it has to find none and do
  // nothing.
  row->skip_reward();
  engine.step_frame();
  EXPECT_FALSE(Prefs::has_key(key)) << "the dead controller is not called";
  EXPECT_EQ(Scenes::active_name(), "MainMenu");
  open(scene());
  // Read before the reward, because a scene that leaves at the skip is gone after the next frame.
  const std::string next = next_scene();
  const bool completes = skip_completes();
  row->skip_reward();
  if (completes) {
    EXPECT_EQ(Prefs::get_int(key), 1) << "the new visit's controller is";
  } else {
    engine.step_frame();
    EXPECT_EQ(Scenes::active_name(), "LoadingScene") << "the new visit's controller leaves at once";
    EXPECT_EQ(loadingScene::sceneToBeLoad, next);
  }
}

// Every test runs once per scene, and a run can be picked by name, such as
// Scenes/ConstructionFrameTest.HomeReportsBackAndLeavesForTheMenuThroughTheHub/ConstructionScene01.
INSTANTIATE_TEST_SUITE_P(Scenes, ConstructionFrameTest, ::testing::ValuesIn(construction_scenes()), readable);
