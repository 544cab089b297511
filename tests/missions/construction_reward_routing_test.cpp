// The reward of a skip video, routed by the stored scene name to each construction scene's live
// controller: the completion for scenes 01 to 13 (scene 03 leaves for scene 04, as its skip does), and
// nothing for the park, which has no skip.
#include <string>

#include <gtest/gtest.h>

#include "missions/construction_mission_fixture.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/loadingScene.h"

using namespace engine;

namespace {

struct Routing {
  int scene;
  const char* hub_target;  // where the reward sends the game; null: nowhere
  bool stores_skip_key;
};

void PrintTo(const Routing& r, std::ostream* out) { *out << "Construction Scene " << r.scene; }

class ConstructionRewardRoutingTest : public testing_support::ConstructionMissionTest,
                                      public ::testing::WithParamInterface<Routing> {};

}  // namespace

TEST_P(ConstructionRewardRoutingTest, TheStoredSceneNameRoutesTheRewardToItsController) {
  const Routing& r = GetParam();
  const std::string scene = scenes::numbered("Construction Scene ", r.scene);
  const std::string key = scenes::numbered("SkipLevel_Scene_", r.scene);
  EXPECT_EQ(table.find(scene)->skip_reward != nullptr, r.hub_target != nullptr) << "a row for each but the park";
  open(scene);
  engine.run_for(0.5);
  Prefs::set_string("Rewarded_Skip_Scene_Name", scene);
  Game_AdsManager_Values::instance->Rewarded_CallBack();
  EXPECT_EQ(Prefs::get_int(key), r.stores_skip_key ? 1 : 0);
  engine.run_for(1 + kFrame);
  if (!r.hub_target) {
    EXPECT_EQ(Scenes::active_name(), scene) << "the park goes on";
    return;
  }
  EXPECT_EQ(Scenes::active_name(), "LoadingScene");
  EXPECT_EQ(loadingScene::sceneToBeLoad, r.hub_target);
}

INSTANTIATE_TEST_SUITE_P(
    Scenes, ConstructionRewardRoutingTest,
    ::testing::Values(Routing{1, "Construction Scene 02", true}, Routing{2, "Washing", true},
                      Routing{3, "Construction Scene 04", true}, Routing{4, "Washing", true},
                      Routing{5, "Construction Scene 06", true}, Routing{6, "Washing", true},
                      Routing{7, "Construction Scene 08", true}, Routing{8, "Washing", true},
                      Routing{9, "Construction Scene 10", true}, Routing{10, "Construction Scene 11", true},
                      Routing{11, "Construction Scene 12", true}, Routing{12, "Construction Scene 13", true},
                      Routing{13, "Construction Scene 14", true}, Routing{14, nullptr, false}),
    [](const auto& info) { return "Scene" + std::to_string(info.param.scene); });
