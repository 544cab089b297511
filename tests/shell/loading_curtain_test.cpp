// The loading curtain over a mission or mini-game scene: the opening counter, the banner, the
// interstitial offered by scene, category and counter, and the 3 s of title and bar.
#include <cmath>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/core/facades.h"
#include "platform/ui/event_system.h"
#include "platform/ui/scripted_touches.h"
#include "scenes/scene_table.h"
#include "scenes/loading_curtain.h"
#include "services/ads_test_fixture.h"
#include "shell/AdsIdsDef.h"
#include "shell/Loading.h"
#include "shell/TweenHelperSplash.h"
#include "shell/scene_hand_over.h"

namespace {

using engine::Prefs;

enum class Category { None, Construction, Destruction };

struct CurtainCase {
  const char* name;
  const char* scene;
  Category category;
  int counter_before;  // "Ads_Show_Counter" when the scene opens
  bool offered;        // an interstitial 1.85 s after the scene opens, placed by the scene
};

class LoadingCurtain : public testing_support::AdsFixture {
 protected:
  void SetUp() override {
    AdsIdsDef::reset_run_state();
    for (const char* scene : {"Construction Scene 04", "Destruction Scene 02", "Washing", "Fueling", "Assembling"})
      engine.scenes().register_scene(scene, [this](engine::Engine& e) { curtain = &scenes::loading_curtain(e, destroy_banner); });
  }
  void TearDown() override { AdsIdsDef::reset_run_state(); }

  // Opens the scene, runs its first frame and returns the time the journal gives for the opening.
  double open(const std::string& scene) {
    engine::Scenes::load(scene);
    engine.step_frame();
    engine.step_frame();
    return journal("scene").back().t;
  }
  [[nodiscard]] std::optional<double> first_admob_call(const std::string& name) const {
    for (const auto& call : admob->calls)
      if (call.substr(0, call.find('@')) == name) return std::stod(call.substr(call.find('@') + 1));
    return std::nullopt;
  }

  Loading* curtain = nullptr;
  bool destroy_banner = false;
};

class CurtainDecision : public LoadingCurtain, public ::testing::WithParamInterface<CurtainCase> {};

TEST_P(CurtainDecision, RaisesTheCounterAndOffersByCategoryAndCounter) {
  const CurtainCase& c = GetParam();
  boot_ads();
  admob->interstitial_loaded = true;
  AdsIdsDef::Is_Construction = c.category == Category::Construction;
  AdsIdsDef::Is_Destruction = c.category == Category::Destruction;
  Prefs::set_int("Ads_Show_Counter", c.counter_before);

  const double opened = open(c.scene);
  EXPECT_EQ(Prefs::get_int("Ads_Show_Counter"), c.counter_before + 1);
  engine.run_for(5);

  const auto ads = journal("ad");
  ASSERT_EQ(ads.size(), c.offered ? 1u : 0u);
  if (c.offered) {
    EXPECT_EQ(ads[0].fields["placement"], c.scene);
    EXPECT_EQ(ads[0].fields["format"], "Interstitial");
    EXPECT_NEAR(ads[0].t - opened, 1.85, 0.02) << "0.85 s after the 1 s title";
  }
  EXPECT_EQ(admob->interstitials_shown, c.offered ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Table, CurtainDecision,
    ::testing::Values(
        CurtainCase{"FirstMissionAfterTheFirstMenu", "Construction Scene 04", Category::None, 2, false},
        CurtainCase{"FourthOpeningWithoutCategory", "Construction Scene 04", Category::None, 3, true},
        CurtainCase{"ConstructionMission", "Construction Scene 04", Category::Construction, 3, true},
        CurtainCase{"ConstructionMissionCounterThree", "Construction Scene 04", Category::Construction, 2, false},
        CurtainCase{"DestructionMission", "Destruction Scene 02", Category::Destruction, 9, false},
        CurtainCase{"DestructionFueling", "Fueling", Category::Destruction, 5, false},
        CurtainCase{"ConstructionAssembling", "Assembling", Category::Construction, 4, true},
        CurtainCase{"WashingInDestruction", "Washing", Category::Destruction, 3, true},
        CurtainCase{"WashingInConstruction", "Washing", Category::Construction, 7, true},
        CurtainCase{"WashingCounterThree", "Washing", Category::Destruction, 2, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadingCurtain, AsksForTheBannerAtOnceUnlessTheSceneDestroysIt) {
  boot_ads();
  const double opened = open("Construction Scene 04");
  ASSERT_TRUE(first_admob_call("ShowBanner"));
  EXPECT_NEAR(*first_admob_call("ShowBanner"), opened, 0.02) << "at the scene's first frame";

  admob->calls.clear();
  destroy_banner = true;
  open("Washing");
  engine.run_for(4);
  EXPECT_FALSE(first_admob_call("ShowBanner")) << "no banner request";
  EXPECT_EQ(Prefs::get_int("Ads_Show_Counter"), 2) << "the rest unchanged";
}

// One second of title (its pulse comes on at the end), two of bar, then the curtain is gone.
TEST_F(LoadingCurtain, CoversTheSceneForThreeSecondsOfTitleAndBar) {
  boot_ads();
  for (const char* scene : {"Construction Scene 04", "Fueling"}) {
    const double opened = open(scene);
    const bool mini_game = std::string(scene) == "Fueling";
    engine::GameObject& panel = curtain->game_object();
    engine::Transform& title = curtain->Title->transform();
    auto* pulse = curtain->Title->get_component<TweenScaleHelperSplash>();

    engine.run_until([&] { return engine.clock().time() >= opened + 0.5 - 1e-9; }, 1);
    EXPECT_NEAR(title.local_scale().x, 1.1f, 0.01f) << scene;
    EXPECT_NEAR(title.local_position().y, -115, 1) << scene;
    EXPECT_FALSE(pulse->enabled());
    engine.run_until([&] { return engine.clock().time() >= opened + 1.02; }, 1);
    EXPECT_NEAR(title.local_position().y, 75, 1) << scene;
    EXPECT_TRUE(pulse->enabled()) << scene << ": the title pulses once it is in";
    EXPECT_TRUE(panel.active_self());

    engine.run_until([&] { return !panel.active_self(); }, 5);
    EXPECT_NEAR(engine.clock().time() - opened, 3, 0.02) << scene;
    EXPECT_NEAR(curtain->FillBar_Particles->transform().local_position().x, 315, 0.01f);
    if (mini_game) EXPECT_NEAR(curtain->Fill_Bar->transform().local_position().x, 315, 0.01f);
    else EXPECT_NEAR(curtain->Fill_Bar->transform().position().x, 0, 0.01f);
  }
}

// Without a live ad manager the banner request fails into the log, no interstitial is offered, and the
// curtain still runs its course and counts the opening.
TEST_F(LoadingCurtain, GoesOnWithoutAnAdManager) {
  engine.scenes().register_scene("Empty", [](engine::Engine&) {});
  engine.boot("Empty");
  Prefs::set_int("Ads_Show_Counter", 8);
  open("Construction Scene 04");
  engine::GameObject& panel = curtain->game_object();
  engine.run_for(4);
  EXPECT_EQ(Prefs::get_int("Ads_Show_Counter"), 9);
  EXPECT_TRUE(engine.log().contains("no live ad manager to show the banner", engine::LogLevel::Info));
  EXPECT_TRUE(engine.log().contains("offers no interstitial", engine::LogLevel::Info));
  EXPECT_TRUE(journal("ad").empty());
  EXPECT_FALSE(panel.active_self());
}

// The whole game from a fresh store: the child accepts the policy, and then a mission scene opens
// through the hub again and again. Each opening counts; from the fourth an interstitial is offered
// 1.85 s after the scene opens (after the timer of the hub's own one, so the manager refuses it);
// in the destruction category the curtain offers none.
TEST(LoadingCurtainInTheGame, EveryMissionOpeningCountsAndTheFourthOffersAnInterstitial) {
  testing_support::reset_game_statics();
  AdsIdsDef::reset_run_state();
  engine::Engine engine;
  engine.system<engine::EventSystem>();
  scenes::SceneTable().register_all(engine);
  engine.boot();
  ASSERT_TRUE(engine.run_until([&] { return engine.find("Accept_Button") != nullptr; }, 1));
  ASSERT_TRUE(engine.system<engine::EventSystem>().scripted().tap("Accept_Button"));
  ASSERT_TRUE(engine.run_until([&] { return engine::Scenes::active_name() == "_CutScene"; }, 5));
  ASSERT_EQ(Prefs::get_int("Ads_Show_Counter"), 0) << "reset by the splash";

  const std::string mission = "Construction Scene 01";
  auto curtain_offers = [&](double opened) {
    int offers = 0;
    for (const auto& line : engine.journal().of_type("ad"))
      if (line.fields.value("format", "") == "Interstitial" && line.fields.value("placement", "") == mission &&
          std::abs(line.t - opened - 1.85) < 0.02)
        ++offers;
    return offers;
  };
  for (int opening = 1; opening <= 5; ++opening) {
    if (opening == 5) AdsIdsDef::Is_Destruction = true;
    hand_over_to(mission);
    ASSERT_TRUE(engine.run_until([&] { return engine::Scenes::active_name() == "LoadingScene"; }, 1));
    ASSERT_TRUE(engine.run_until([&] { return engine::Scenes::active_name() == mission; }, 5));
    const double opened = engine.journal().of_type("scene").back().t;
    engine.run_for(2.5);
    EXPECT_EQ(Prefs::get_int("Ads_Show_Counter"), opening);
    EXPECT_EQ(curtain_offers(opened), opening == 4 ? 1 : 0) << "opening " << opening;
  }
  AdsIdsDef::reset_run_state();
}

}  // namespace
