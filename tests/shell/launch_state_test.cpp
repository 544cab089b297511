/*
 * Checks what a launch leaves behind: reset keys, copied links, started analytics and a splash
 * that leads into the cut scene. boot_start_up builds a StartUp scene by hand, with the holder
 * components on one object and a Splash wired to its title, bar and animator on another, plus an
 * empty _CutScene to land in. The splash waits for OnPolicyAccepted or StartSplash, and the
 * timings are counted from that call.
 */
#include <gtest/gtest.h>

#include "platform/anim/animator.h"
#include "platform/core/facades.h"
#include "platform/sdk/game_analytics.h"
#include "shell/ABTest_Script.h"
#include "shell/AdsIdsDef.h"
#include "shell/Splash.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

class LaunchTest : public testing_support::EngineTest {
 protected:
  Splash* splash = nullptr;
  GameObject* title = nullptr;
  GameObject* bar = nullptr;

  // These values are static and would otherwise carry over from an earlier test.
  void SetUp() override { AdsIdsDef::reset_run_state(); }

  void boot_start_up() {
    engine.scenes().register_scene("_CutScene", [](Engine&) {});
    boot_scene([this](Engine& e) {
      GameObject& holder = e.create_object("Holders");
      holder.add_component<ABTest_Script>();
      auto& ids = holder.add_component<AdsIdsDef>();
      ids.moreGames = "https://store.example/dev";
      ids.ratesusAndroid = "https://store.example/app";
      ids.privacypolicy = "https://example.com/privacy";
      GameObject& splash_object = e.create_object("Splash");
      title = &e.create_object("Title", &splash_object);
      // The title starts 600 above its resting place and the bar starts at x -900, so the tests
      // can see both of them move.
      title->transform().set_local_position({0, 600, 0});
      bar = &e.create_object("FillBar", &splash_object);
      bar->transform().set_position({-900, -400, 0});
      auto& bar_animator = bar->add_component<Animator>();
      // Starts disabled, so finding it enabled later shows that the splash switched it on.
      bar_animator.set_enabled(false);
      splash = &splash_object.add_component<Splash>();
      splash->Title = title;
      splash->FillBar = bar;
      splash->FillBar_Animator = &bar_animator;
    }, "StartUp");
  }
};

}  // namespace

TEST_F(LaunchTest, PerLaunchKeysAreResetAndTheReviewCounterOnlyWhenAbsent) {
  struct Case {
    bool review_present;
    int review_before;
    int review_after;
  };
  // An absent review counter is created as 0, while a stored 3 is kept. The three other keys start
  // at non-zero values so that their reset to 0 is visible.
  for (const Case c : {Case{false, 0, 0}, Case{true, 3, 3}}) {
    Engine fresh;
    Prefs::set_int("Sound_OnOff", 1);
    Prefs::set_int("Ads_Show_Counter", 5);
    Prefs::set_int("Show_Completion_Screen_On_MainMenu", 1);
    if (c.review_present) Prefs::set_int("InApp_Review_Show", c.review_before);
    Splash::reset_launch_keys();
    EXPECT_EQ(Prefs::get_int("Sound_OnOff", -1), 0);
    EXPECT_EQ(Prefs::get_int("Ads_Show_Counter", -1), 0);
    EXPECT_EQ(Prefs::get_int("Show_Completion_Screen_On_MainMenu", -1), 0);
    EXPECT_TRUE(Prefs::has_key("InApp_Review_Show"));
    EXPECT_EQ(Prefs::get_int("InApp_Review_Show", -1), c.review_after);
  }
}

TEST_F(LaunchTest, HoldersWriteTheABKeysCopyTheLinksAndStartProgressionAnalytics) {
  // A stored 1 is overwritten with 0 as the holders start, so an earlier value does not survive
  // the launch.
  Prefs::set_int("Keldro_Flow", 1);
  boot_start_up();
  for (const char* key : {"Keldro_Flow", "SkipBtn_AB", "MainMenu_AB"}) {
    EXPECT_TRUE(Prefs::has_key(key)) << key;
    EXPECT_EQ(Prefs::get_int(key, -1), 0) << key;
  }
  EXPECT_EQ(AdsIdsDef::privacy_policy, "https://example.com/privacy");
  EXPECT_EQ(AdsIdsDef::rates_us, "https://store.example/app");
  EXPECT_EQ(AdsIdsDef::more_games, "https://store.example/dev");
  EXPECT_FALSE(AdsIdsDef::Is_Construction);
  EXPECT_FALSE(AdsIdsDef::Is_Destruction);
  EXPECT_TRUE(engine.system<GameAnalytics>().initialized());
  EXPECT_TRUE(engine.find("Holders")->persistent());
}

TEST_F(LaunchTest, SplashOpensTheCutSceneAt2Point7SecondsAndNotBefore) {
  boot_start_up();
  engine.step_frame();
  splash->OnPolicyAccepted();
  EXPECT_FALSE(engine.device().multi_touch_enabled());
  EXPECT_EQ(engine.device().sleep_timeout(), Device::kNeverSleep);
  EXPECT_FALSE(engine.log().enabled());
  EXPECT_TRUE(splash->FillBar_Animator->enabled());
  const double accepted = Time::time();
  engine.run_until([] { return Scenes::active_name() == "_CutScene"; }, 10);
  ASSERT_EQ(Scenes::active_name(), "_CutScene");
  const double opened = Time::time() - accepted;
  // The lower bound allows for rounding alone. The upper one allows two frames, so the scene must
  // open between 2.7 s and about 2.733 s.
  EXPECT_GE(opened, 2.7 - 1e-6);
  EXPECT_LE(opened, 2.7 + 2.0 / 60);
}

TEST_F(LaunchTest, TheTitleAndBarLandWhereTheSplashPutsThem) {
  boot_start_up();
  splash->StartSplash();
  // At 2.55 s the title has landed and the bar is still on its way. This is also short of the 2.7
  // s after which an accepted policy opens the cut scene.
  run(2.55);
  EXPECT_NEAR(title->transform().local_position().y, 0, 1e-3);
  const float bar_x = bar->transform().position().x;
  EXPECT_LT(bar_x, -100) << "the bar moves only after the title";
  EXPECT_GT(bar_x, -900);
}
