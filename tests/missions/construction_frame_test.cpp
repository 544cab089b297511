// What the construction scenes do the same way: screen fit, skip buttons, the no-video panel, home,
// the back key and the controller's registration.
#include <functional>
#include <optional>

#include <gtest/gtest.h>

#include "missions/construction/Construction_Scene_01.h"
#include "missions/construction/Construction_Scene_02.h"
#include "missions/construction/construction_frame.h"
#include "missions/construction_mission_fixture.h"
#include "platform/ui/widgets/button.h"
#include "shell/loadingScene.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

// The frame objects of either controller, by scene.
struct FrameView {
  Ref<GameObject> holder, skip, skip_02, no_video, exit_panel;
  Ref<AudioSource> popup, video_button_sound;
};

struct SceneCase {
  const char* scene;
  const char* skip_key;
  const char* holder;
};
const SceneCase kScenes[] = {{"Construction Scene 01", "SkipLevel_Scene_01", "Bulldozer_Holder"},
                             {"Construction Scene 02", "SkipLevel_Scene_02", "DropSide_Holder"}};

class ConstructionFrameTest : public testing_support::ConstructionMissionTest {
 protected:
  [[nodiscard]] FrameView view(const std::string& scene) {
    if (scene == "Construction Scene 01") {
      Construction_Scene_01& m = *Construction_Scene_01::instance;
      return {m.Bulldozer_Holder, m.Skip_Button, m.Skip_Button_02, m.NoVideo_Skip, m.Exit_Panel, m.PopUp_Show_Sound,
              m.Button_Sound[2]};
    }
    Construction_Scene_02& m = *Construction_Scene_02::instance;
    return {m.DropSide_Holder, m.Skip_Button, m.Skip_Button_02, m.NoVideo_Skip, m.Exit_Panel, m.PopUp_Show_Sound,
            m.Button_Sound[2]};
  }
};

struct FitCase {
  int width, height;
  Vec3 scale, position;
};
void PrintTo(const FitCase& c, std::ostream* out) { *out << c.width << "x" << c.height; }

class ConstructionScreenFit : public ConstructionFrameTest, public ::testing::WithParamInterface<FitCase> {};

}  // namespace

TEST_P(ConstructionScreenFit, SceneTwoFitsItsRootToTheScreen) {
  const FitCase& c = GetParam();
  engine.device().set_screen_size(c.width, c.height);
  open("Construction Scene 02");
  const Transform& root = Construction_Scene_02::instance->Scene_Holder->transform();
  EXPECT_EQ(Construction_Scene_02::instance->aspect, static_cast<float>(c.width) / static_cast<float>(c.height));
  EXPECT_EQ(root.local_scale(), c.scale);
  EXPECT_EQ(root.local_position(), c.position);
}

// The ratio is a single-precision quotient: 7:5 gives 1.39999998 and shrinks, 9:5 gives 1.79999995.
INSTANTIATE_TEST_SUITE_P(Screens, ConstructionScreenFit,
                         ::testing::Values(FitCase{1400, 1000, {0.7f, 0.7f, 1}, {0, -60, 1}},
                                           FitCase{1024, 768, {0.7f, 0.7f, 1}, {0, -60, 1}},
                                           FitCase{1800, 1000, {1, 1, 1}, {0, 0, 1}},
                                           FitCase{1920, 1200, {1, 1, 1}, {0, 0, 1}},
                                           FitCase{1920, 1080, {1, 1, 1}, {0, 0, 1}},
                                           FitCase{2400, 1080, {1, 1, 1}, {0, 0, 0}}));

TEST_F(ConstructionFrameTest, SceneOneKeepsItsRootOnEveryScreen) {
  engine.device().set_screen_size(1024, 768);
  open("Construction Scene 01");
  const GameObject* root = engine.find("Scene_Holder");
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->transform().local_scale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(root->transform().local_position(), (Vec3{0, 0, 0}));
}

TEST_F(ConstructionFrameTest, TheFreeSkipShowsOnlyOnceTheSceneWasCompleted) {
  for (const SceneCase& s : kScenes) {
    for (const std::optional<int> stored : {std::optional<int>{}, std::optional<int>{0}, std::optional<int>{1},
                                            std::optional<int>{2}}) {
      SCOPED_TRACE(std::string(s.scene) + " with " + std::to_string(stored.value_or(-1)));
      if (stored) Prefs::set_int(s.skip_key, *stored);
      else Prefs::delete_key(s.skip_key);
      open(s.scene);
      const FrameView v = view(s.scene);
      EXPECT_EQ(v.skip->active_self(), stored == 1);
      EXPECT_EQ(v.skip_02->active_self(), stored != 1);
      open("MainMenu");
    }
  }
}

TEST_F(ConstructionFrameTest, WithoutAReadyVideoTheSkipOpensTheNoVideoPanelAndStoresNothing) {
  for (const SceneCase& s : kScenes) {
    SCOPED_TRACE(s.scene);
    open(s.scene);
    run_to(0.5);
    ASSERT_TRUE(tap("Skip_Button_02"));
    const FrameView v = view(s.scene);
    EXPECT_TRUE(v.no_video->active_self());
    EXPECT_TRUE(v.popup->is_playing());
    EXPECT_FALSE(v.video_button_sound->is_playing());
    EXPECT_FALSE(Prefs::has_key("Rewarded_Skip_Scene_Name"));
    EXPECT_EQ(admob->rewarded_shown + max->rewarded_shown, 0);
    engine.run_for(1.5);
    EXPECT_EQ(Scenes::active_name(), s.scene) << "the scene goes on";
    open("MainMenu");
  }
}

TEST_F(ConstructionFrameTest, HomeReportsBackAndLeavesForTheMenuThroughTheHub) {
  for (const SceneCase& s : kScenes) {
    SCOPED_TRACE(s.scene);
    engine.journal().clear();
    open(s.scene);
    run_to(3);
    ASSERT_TRUE(tap("Home_Button"));
    EXPECT_EQ(custom_events().back(), mission_event(s.scene, "Back"));
    EXPECT_EQ(progressions().back(), "Fail " + std::string(s.scene) + "_GamePlay");
    EXPECT_EQ(Scenes::active_name(), "LoadingScene");
    EXPECT_EQ(loadingScene::sceneToBeLoad, "MainMenu");
    EXPECT_FALSE(Prefs::has_key(s.skip_key));
    run_until_scene("MainMenu", 5);
  }
}

TEST_F(ConstructionFrameTest, TheBackKeyOpensTheQuitPanelWhileTheSceneRunsOn) {
  for (const SceneCase& s : kScenes) {
    SCOPED_TRACE(s.scene);
    open(s.scene);
    run_to(1);
    const FrameView v = view(s.scene);
    const float x = v.holder->transform().local_position().x;
    back_key();
    EXPECT_TRUE(v.exit_panel->active_self());
    EXPECT_TRUE(engine.find("Exit_PopUp_Show_Sound")->get_component<AudioSource>()->is_playing());
    engine.run_for(0.5);
    EXPECT_NE(v.holder->transform().local_position().x, x) << "the vehicle drives on beneath the panel";
    ASSERT_TRUE(tap("Exit_No_Button"));
    engine.run_for(0.3);
    EXPECT_FALSE(v.exit_panel->active_self());
    open("MainMenu");
  }
}

TEST_F(ConstructionFrameTest, TheFinaleGoesOnInASceneWithoutOneOfItsSkipButtons) {
  open("Construction Scene 02");
  engine.destroy(*engine.find("Skip_Button_02"));
  play_child_plan("Construction Scene 02");
  run_until_scene("Washing", 20);
  EXPECT_EQ(Prefs::get_int("SkipLevel_Scene_02"), 1);
}

TEST_F(ConstructionFrameTest, AnEndedScenesControllerIsNotCalledAndTheNextVisitReplacesIt) {
  open("Construction Scene 02");
  Construction_Scene_02* first = Construction_Scene_02::instance.get_if_alive();
  ASSERT_NE(first, nullptr);
  open("MainMenu");
  EXPECT_FALSE(Construction_Scene_02::instance.alive());
  Prefs::set_string("Rewarded_Skip_Scene_Name", "Construction Scene 02");
  Game_AdsManager_Values::instance->Rewarded_CallBack();
  EXPECT_FALSE(Prefs::has_key("SkipLevel_Scene_02"));
  open("Construction Scene 02");
  EXPECT_TRUE(Construction_Scene_02::instance.alive());
  EXPECT_EQ(Construction_Scene_02::instance.get_if_alive(), engine.find_object_of_type<Construction_Scene_02>());
}

TEST_F(ConstructionFrameTest, AScreenFitWithoutItsRootIsLoggedAndTheStartGoesOn) {
  open("MainMenu");
  Debug::set_log_enabled(true);  // the ad manager switches it off
  EXPECT_NO_THROW(construction_frame::fit_screen(1.2f, Ref<GameObject>()));
  EXPECT_TRUE(engine.log().contains("has not been assigned", LogLevel::Info));
}
