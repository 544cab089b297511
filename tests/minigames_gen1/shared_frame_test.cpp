// The frame that the first generation's three mini-games share: time scale, skip buttons, the video
// skip's reward, the free skip, home, the back key, the optional video and the reports.
#include <string>

#include <gtest/gtest.h>

#include "first_generation_fixture.h"
#include "minigames_gen1/FirstGenerationGame.h"
#include "minigames_gen1/assembling/Assembling_BarHandler.h"
#include "minigames_gen1/fueling/Fueling.h"
#include "minigames_gen1/washing/Washing.h"
#include "platform/core/facades.h"
#include "platform/anim/animator.h"
#include "platform/ui/widgets/button.h"

using namespace engine;
using testing_support::Category;
namespace keys = progression;

namespace {

using testing_support::SceneLevel;
using testing_support::kAssembling;
using testing_support::kFueling;
using testing_support::kWashing;

// Checks what the three mini-games have in common through their shared base class, mostly by
// running one test body for each scene. open_playing() opens a scene at its construction level,
// waits until it has sped up and returns its controller; the test then leaves through a button, a
// handler called by name or a video reward. What follows is read from the stored keys, the hub's
// target and the journal's analytics lines. The returned controller belongs to the open scene, so
// a test that opens a scene again takes a new reference. This function names the cases after their
// scene.
std::string scene_name(const testing::TestParamInfo<SceneLevel>& info) { return info.param.scene; }

class FrameTest : public testing_support::FirstGenerationTest {
 protected:
  // Opens the scene for a construction level with truck 2 and runs until it plays at time scale 5.
  FirstGenerationGame& open_playing(const SceneLevel& c) {
    open_level(c, 2);
    // Up to 5 s of real time, as washing and assembling first play an intro at time scale 1. It is
    // an EXPECT because gtest's ASSERT cannot be used in a function that returns a value.
    EXPECT_TRUE(run_until([] { return Time::time_scale() == FirstGenerationGame::kPlayingTimeScale; }, 5));
    return controller(c.scene);
  }
};

// Tests on this fixture run three times, once for each row of the scene list below.
class EachScene : public FrameTest, public testing::WithParamInterface<SceneLevel> {};

INSTANTIATE_TEST_SUITE_P(Scenes, EachScene, testing::Values(kWashing, kFueling, kAssembling), scene_name);

// --- Time scale ---------------------------------------------------------------------------------------

struct WayOut {
  const char* name;
  SceneLevel scene;
  const char* handler;
  double time_scale_after;  // right after the handler, before the hub opens
};

class TimeScale : public FrameTest, public testing::WithParamInterface<WayOut> {};

// The hand-over sets the scale back to 1 inside the handler itself, while skip and home leave it
// at 5 until the hub has opened.
INSTANTIATE_TEST_SUITE_P(
    WaysOut, TimeScale,
    testing::Values(WayOut{"WashingHandOver", kWashing, "Next_Button_Func", 1},
                    WayOut{"WashingSkip", kWashing, "Skip_Button_Clicked", 5},
                    WayOut{"WashingHome", kWashing, "Home_Button_Clicked", 5},
                    WayOut{"FuelingHandOver", kFueling, "Next_Button_Func", 1},
                    WayOut{"FuelingSkip", kFueling, "Skip_Button_Clicked", 5},
                    WayOut{"FuelingHome", kFueling, "Home_Button_Clicked", 5},
                    WayOut{"AssemblingHandOver", kAssembling, "Next_Button_Func", 1},
                    WayOut{"AssemblingSkip", kAssembling, "Skip_Button_Clicked", 5},
                    WayOut{"AssemblingHome", kAssembling, "Home_Button_Clicked", 5}),
    [](const testing::TestParamInfo<WayOut>& info) { return std::string(info.param.name); });

TEST_P(TimeScale, IsFiveWhileTheScenePlaysAndOneOnceTheHubOpens) {
  const WayOut& way = GetParam();
  FirstGenerationGame& game = open_playing(way.scene);
  EXPECT_EQ(Time::time_scale(), 5);
  // The handler is called by its name, so one test body can cover all nine ways out.
  game.call_method(way.handler);
  EXPECT_EQ(Time::time_scale(), way.time_scale_after);
  // The load switches scenes at the end of the first frame, and the second one starts the hub.
  engine.run_frames(2);
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(Time::time_scale(), 1);
}

struct Intro {
  SceneLevel scene;
  double at_one_until;  // scaled seconds after the start
};

class IntroTimeScale : public FrameTest, public testing::WithParamInterface<Intro> {};

INSTANTIATE_TEST_SUITE_P(Scenes, IntroTimeScale,
                         testing::Values(Intro{kWashing, 2.3}, Intro{kFueling, 0}, Intro{kAssembling, 2}),
                         [](const testing::TestParamInfo<Intro>& info) { return std::string(info.param.scene.scene); });

// The washing speeds up when its water stage starts, the fueling at once, the assembling after its intro.
TEST_P(IntroTimeScale, TheSceneSpeedsUpWhenItsPlayBegins) {
  const Intro& intro = GetParam();
  open_level(intro.scene, 1);
  // The fueling already runs at 5 when it opens, so with 0 there is no slow phase to look at.
  if (intro.at_one_until > 0) {
    // Stops 0.1 s before the change, for the washing at 2.2 s. The wait of 0.15 s below then ends
    // at 2.35 s, just past it.
    wait(intro.at_one_until - 0.1);
    EXPECT_EQ(Time::time_scale(), 1);
  }
  wait(0.15);
  EXPECT_EQ(Time::time_scale(), 5);
}

TEST_F(FrameTest, TheHandOverRunsOneSecondAfterTheSceneSwitchThatIsAFifthOfASecondAtTimeScaleFive) {
  FirstGenerationGame& game = open_playing(kFueling);
  game.Show_Congratulations_Panel();
  EXPECT_TRUE(game.Scene_Switch_Image->active_self());
  EXPECT_TRUE(game.Scene_Switch_Image->get_component<Animator>()->is_in_state("Scene_Switch_Anim_In"));
  // 0.18 s of real time is 0.9 s of game time, still short of the one second. The next 0.05 s
  // bring it to 1.15 s, and the hand-over has run.
  run(0.18);
  EXPECT_EQ(Scenes::active_name(), "Fueling");
  run(0.05);
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
}

// --- Skips ---------------------------------------------------------------------------------------------

TEST_P(EachScene, TheFirstVisitOffersTheVideoSkipAndAFinishedOneTheFreeSkip) {
  const SceneLevel& c = GetParam();
  FirstGenerationGame& first = open_playing(c);
  // Each controller builds its own key from its scene and level, so finishing one mini-game offers
  // no free skip in another.
  EXPECT_EQ(first.skip_name, c.skip_key);
  EXPECT_TRUE(first.Skip_Button_02->active_self());
  EXPECT_FALSE(first.Skip_Button->active_self());
  first.Next_Button_Func();
  EXPECT_EQ(keys::read_int(c.skip_key), 1);
  engine.step_frame();
  // Opening again writes the level keys anew. Without that a finished wash would have moved the
  // level on, and the second visit would look up a different skip key.
  FirstGenerationGame& second = open_playing(c);
  EXPECT_TRUE(second.Skip_Button->active_self());
  EXPECT_FALSE(second.Skip_Button_02->active_self());
}

TEST_P(EachScene, AVideoSkipsRewardEndsTheSceneThroughItsOwnController) {
  const SceneLevel& c = GetParam();
  open_playing(c);
  // Set before the click, since a skip without a ready video only opens the no-video panel.
  max->rewarded_loaded = true;
  ASSERT_TRUE(engine.find("Skip_Button_02")->get_component<Button>()->click());
  // The skip stores which scene asked, so that the later reward can be led to that scene's
  // controller.
  EXPECT_EQ(keys::read_string(keys::Rewarded_Skip_Scene_Name), c.scene);
  EXPECT_EQ(max->rewarded_shown, 1);
  EXPECT_EQ(Scenes::active_name(), c.scene) << "nothing ends before the reward";
  // The reward arrives only here, which separates the showing of the video from the end of the
  // scene.
  deliver();
  engine.step_frame();
  EXPECT_TRUE(handed_over_to(c.target)) << loadingScene::sceneToBeLoad;
  EXPECT_EQ(keys::read_int(c.skip_key), 1) << "a video skip finishes the scene";
}

TEST_P(EachScene, WithoutAReadyVideoTheSkipOpensTheNoVideoPanelAndStoresNothing) {
  FirstGenerationGame& game = open_playing(GetParam());
  ASSERT_TRUE(tap("Skip_Button_02"));
  EXPECT_TRUE(game.NoVideo_Skip->active_self());
  EXPECT_TRUE(game.PopUp_Show_Sound->is_playing());
  // The name is stored only when a video really shows; otherwise a later reward from another offer
  // could be taken for a skip of this scene.
  EXPECT_FALSE(Prefs::has_key(keys::Rewarded_Skip_Scene_Name));
  EXPECT_EQ(Scenes::active_name(), GetParam().scene);
}

TEST_P(EachScene, TheFreeSkipFollowsTheRouteButFinishesNothing) {
  const SceneLevel& c = GetParam();
  FirstGenerationGame& game = open_playing(c);
  game.Skip_Button_02->set_active(false);  // as on a visit after a finished one
  // The buttons are swapped by hand and not by finishing the scene first, so the skip key stays
  // absent and the check below can tell whether the skip wrote it.
  game.Skip_Button->set_active(true);
  ASSERT_TRUE(game.Skip_Button->get_component<Button>()->click());
  // Checked before the next frame, because that frame leaves the scene and its sounds behind.
  EXPECT_TRUE(game.Button_Sound[2]->is_playing());
  engine.step_frame();
  EXPECT_TRUE(handed_over_to(c.target));
  EXPECT_FALSE(Prefs::has_key(c.skip_key));
  const std::string name = std::string(c.next_scene) + "_" + c.scene;
  // The assembling scene alone reports a failed level on a free skip; the other two leave the
  // start without an end.
  const std::vector<std::string> expected =
      c.scene == std::string("Assembling") ? std::vector<std::string>{"Start " + name, "Fail " + name}
                                           : std::vector<std::string>{"Start " + name};
  EXPECT_EQ(analytics("progression"), expected);
}

TEST_F(FrameTest, AFreeSkipOfTheWashingMovesTheLevelOnLikeAFinishedWash) {
  open_playing(kWashing);
  Washing::instance->Skip_Button_Clicked();
  // The wash leads to level 02 and the skip moves both keys on to 03, as a finished wash would.
  // Only the skip key shows the difference.
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), "Construction Scene 03");
  EXPECT_EQ(keys::read_string(keys::Next_Scene), "Construction Scene 03");
  EXPECT_EQ(keys::read_int(keys::Selected_Construction_Truck), 2);
  EXPECT_FALSE(Prefs::has_key(kWashing.skip_key));
}

// A reward that arrives once the hand-over has begun, or a second tap, would move the chain twice.
TEST_F(FrameTest, TheSceneIsLeftOnceWhateverAsksAgain) {
  // The cast holds because controller() returns the Washing singleton for this scene's name.
  Washing& washing = static_cast<Washing&>(open_playing(kWashing));
  washing.Next_Button_Func();
  // No frame runs between the four calls, so the washing controller is still there and has to turn
  // down the last three itself.
  washing.Skip_Button_Clicked();
  washing.Next_Button_Func();
  washing.Home_Button_Clicked();
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), "Construction Scene 03") << "one step, not three";
  EXPECT_EQ(loadingScene::sceneToBeLoad, "Assembling");
  // A skip or a way home that got through would add a "Fail" line, and a second hand-over another
  // "Complete".
  EXPECT_EQ(analytics("progression").size(), 2u) << "start and one completion";
}

// --- Home, back key, reports --------------------------------------------------------------------------

TEST_P(EachScene, HomeReportsTheWayBackAndGoesToTheMenu) {
  const SceneLevel& c = GetParam();
  open_playing(c);
  ASSERT_TRUE(tap("Home_Button"));
  EXPECT_TRUE(handed_over_to("MainMenu"));
  const std::string name = std::string(c.next_scene) + "_" + c.scene;
  EXPECT_EQ(analytics("progression"), (std::vector<std::string>{"Start " + name, "Fail " + name}));
}

TEST_P(EachScene, TheBackKeyOpensTheQuitPanelOverTheScene) {
  FirstGenerationGame& game = open_playing(GetParam());
  touches().press_back();
  // The key press travels through the event system, so a few frames pass before the panel is
  // checked.
  engine.run_frames(3);
  EXPECT_TRUE(game.Exit_Panel->active_self());
  EXPECT_EQ(Scenes::active_name(), GetParam().scene);
}

TEST_P(EachScene, ReportsNameTheLevelTheMiniGameLeadsTo) {
  const SceneLevel& c = GetParam();
  FirstGenerationGame& game = open_playing(c);
  game.Next_Button_Func();
  // The reports use the level the mini-game leads to: a wash started at 01 reports "Construction
  // Scene 02_Washing".
  const std::string level = c.next_scene;
  const std::string name = level + "_" + c.scene;
  EXPECT_EQ(analytics("progression"), (std::vector<std::string>{"Start " + name, "Complete " + name}));
  // Builds the expected line with the mode outside, then the level, the scene and the status, as
  // in {"Construction_Mode":{"Construction Scene 02":{"Washing":"Start"}}}.
  const auto custom = [&](const char* status) {
    return R"({"Construction_Mode":{")" + level + R"(":{")" + c.scene + R"(":")" + status + R"("}}})";
  };
  const std::vector<std::string> events = analytics("GameData");
  if (c.scene == std::string("Assembling")) {
    EXPECT_TRUE(events.empty()) << "the assembling scene reports progression alone";
  } else {
    EXPECT_EQ(events, (std::vector<std::string>{custom("Start"), custom("Complete")}));
  }
}

TEST_F(FrameTest, WithNoCategoryOnlyProgressionIsReportedAndAWashGoesToTheMenu) {
  open("Washing", Category::None, 0, kWashing.level, kWashing.next_scene);
  Washing::instance->Next_Button_Func();
  engine.step_frame();
  EXPECT_TRUE(analytics("GameData").empty());
  EXPECT_EQ(analytics("progression").size(), 2u);
  EXPECT_TRUE(handed_over_to("MainMenu"));
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), kWashing.level) << "no level is moved on";
}

TEST_F(FrameTest, AFuelingWithAnEmptyOrUnknownMissionGoesToTheMenu) {
  for (const char* next : {"", "Construction Scene 77"}) {
    // The last two fields stay unused: open_playing() reads only the scene and the two level keys.
    FirstGenerationGame& game = open_playing({"Fueling", "Construction Scene 03", next, "", ""});
    game.Next_Button_Func();
    engine.step_frame();
    EXPECT_TRUE(handed_over_to("MainMenu")) << "\"" << next << "\" leads to " << loadingScene::sceneToBeLoad;
    engine.step_frame();
  }
}

// --- The optional video -------------------------------------------------------------------------------

TEST_F(FrameTest, TheWashingsOptionalVideoCompletesNothingAndTheWashHandsOverMeanwhile) {
  Washing& washing = static_cast<Washing&>(open_playing(kWashing));
  // A value is placed here beforehand, so that an optional video which wrongly asked for a skip
  // would be seen overwriting it.
  keys::write_string(keys::Rewarded_Skip_Scene_Name, "Construction Scene 05");  // an earlier skip elsewhere
  ASSERT_TRUE(tap("Video_Offer_Button"));
  EXPECT_TRUE(washing.SureVideo->active_self());
  // The video becomes ready only after the offer panel is open, as it is the "Yes" tap that asks
  // for it.
  max->rewarded_loaded = true;
  ASSERT_TRUE(tap("SureVideo_Yes"));
  EXPECT_EQ(max->rewarded_shown, 1);
  EXPECT_FALSE(washing.SureVideo->active_self());
  EXPECT_EQ(keys::read_string(keys::Rewarded_Skip_Scene_Name), "Construction Scene 05") << "no skip is asked for";
  // The "Yes" starts the hand-over itself, so it does not depend on the reward, which is delivered
  // only below.
  EXPECT_TRUE(washing.Scene_Switch_Image->active_self()) << "the hand-over runs while the video shows";
  deliver();
  // The hand-over takes one scaled second, about 0.2 s of real time, so a limit of 1 s leaves
  // room.
  EXPECT_TRUE(run_until([&] { return handed_over_to("Assembling"); }, 1));
  EXPECT_EQ(keys::read_string(keys::Next_Scene_Automatically), "Construction Scene 03");
}

TEST_F(FrameTest, TheAssemblingsOptionalVideoOnlyShowsTheVideoAndItsDeclineEndsTheScene) {
  Assembling_BarHandler& assembling = static_cast<Assembling_BarHandler&>(open_playing(kAssembling));
  max->rewarded_loaded = true;
  assembling.RewardedVideo_Calling();
  EXPECT_EQ(max->rewarded_shown, 1);
  EXPECT_FALSE(assembling.Scene_Switch_Image->active_self());
  deliver();
  // Half a real second is 2.5 scaled ones, more than the one second a hand-over needs, so a scene
  // that was ending would have been left by now.
  run(0.5);
  EXPECT_EQ(Scenes::active_name(), "Assembling") << "its reward completes nothing";
  assembling.Show_Rewarded_Unlock_Panel();
  // Declining is what leads on in this scene: the tap starts the scene switch, which the video and
  // its reward did not.
  ASSERT_TRUE(tap("SureVideo_Later"));
  EXPECT_TRUE(assembling.Scene_Switch_Image->active_self());
  EXPECT_TRUE(run_until([&] { return handed_over_to("Fueling"); }, 1));
}

TEST_F(FrameTest, WithoutAReadyVideoTheOptionalVideoOpensItsOwnNoVideoPanel) {
  FirstGenerationGame& game = open_playing(kWashing);
  game.RewardedVideo_Calling();
  EXPECT_TRUE(game.NoVideo->active_self());
  // The optional video and the skip have a panel each, and a missing video may open only the one
  // that belongs to the offer.
  EXPECT_FALSE(game.NoVideo_Skip->active_self());
  EXPECT_EQ(Scenes::active_name(), "Washing");
}

}  // namespace
