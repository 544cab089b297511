/*
 * Checks what happens when a rewarded ad pays out: the stored scene name is looked up in a table
 * of routes, and the matching controller's completion method is called if it is alive and its
 * scene is active. A fake controller with static counters stands in for a mission. SetUp clears
 * the statics before it boots the start scene, whose holder becomes the instance that reward()
 * goes through. The callback also sets the listener volume from the sound switch.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/core/facades.h"
#include "platform/media/audio_system.h"
#include "shell/Game_AdsManager_Values.h"
#include "shell/progression_keys.h"
#include "support/test_engine.h"

using namespace engine;

namespace {

// A mission controller as the reward routing sees it: a static instance and a completion method.
class FakeMission : public Behaviour {
 public:
  static inline Ref<FakeMission> instance;
  static inline int completions = 0;
  static inline bool throw_next = false;
  // The first live controller keeps the place. A destroyed one no longer counts, so the controller
  // of a newly loaded scene can register.
  void start() override {
    if (!instance) instance = this;
  }
  void Show_Congratulation_Panel() {
    if (throw_next) {
      // The flag is cleared before the throw, so exactly one call fails and the next one counts as
      // a completion.
      throw_next = false;
      throw std::runtime_error("the switch image is missing in Fake Scene");
    }
    ++completions;
  }
};

class RewardRoutingTest : public testing_support::EngineTest {
 protected:
  // The route looks up the live instance when it is called, so the table can be built before the
  // controller exists.
  std::vector<SkipRoute> routes = {
      {"Fake Scene", on_live_instance<FakeMission, &FakeMission::Show_Congratulation_Panel>},
  };
  Game_AdsManager_Values* holder = nullptr;

  void SetUp() override {
    Game_AdsManager_Values::instance = nullptr;
    FakeMission::instance = nullptr;
    FakeMission::completions = 0;
    FakeMission::throw_next = false;
    engine.scenes().register_scene("StartUp", [this](Engine& e) {
      holder = &e.create_object("Holder").add_component<Game_AdsManager_Values>();
    });
    engine.scenes().register_scene("Fake Scene", [](Engine& e) {
      e.create_object("Controller").add_component<FakeMission>();
    });
    engine.scenes().register_scene("Other Scene", [](Engine&) {});
    // The holder is created in the first scene and later tests change scenes, so they rely on it
    // living on through a load.
    engine.boot("StartUp");
  }
  void go_to(const std::string& scene) {
    Scenes::load(scene);
    engine.run_frames(2);
  }
  void reward() { Game_AdsManager_Values::instance->Rewarded_CallBack(routes); }
};

}  // namespace

TEST_F(RewardRoutingTest, ASkipRewardReachesTheLiveControllerOfTheActiveScene) {
  go_to("Fake Scene");
  progression::write_string(progression::Rewarded_Skip_Scene_Name, "Fake Scene");
  reward();
  EXPECT_EQ(FakeMission::completions, 1);
  EXPECT_TRUE(engine.log().contains("skip reward", LogLevel::Info));
}

TEST_F(RewardRoutingTest, AStaleNameFromAnotherSceneRoutesNowhere) {
  go_to("Fake Scene");
  go_to("Other Scene");
  // The name has a row in the table, but its scene is no longer the active one, so the reward must
  // not reach it.
  progression::write_string(progression::Rewarded_Skip_Scene_Name, "Fake Scene");
  reward();
  EXPECT_EQ(FakeMission::completions, 0);
}

TEST_F(RewardRoutingTest, ADeadControllerIsNotCalled) {
  go_to("Fake Scene");
  // The scene is reloaded under the same name without the controller registering again.
  Ref<FakeMission> old = FakeMission::instance;
  // Destroying the object leaves the static reference pointing at a dead controller. The reward
  // must pass over it quietly, without an error in the log.
  engine.destroy(old->game_object());
  engine.step_frame();
  progression::write_string(progression::Rewarded_Skip_Scene_Name, "Fake Scene");
  reward();
  EXPECT_EQ(FakeMission::completions, 0);
  EXPECT_FALSE(engine.log().contains("Rewarded_CallBack", LogLevel::Error));
}

TEST_F(RewardRoutingTest, AThrowingTargetIsLoggedInFullAndTheNextRewardIsHandled) {
  go_to("Fake Scene");
  progression::write_string(progression::Rewarded_Skip_Scene_Name, "Fake Scene");
  FakeMission::throw_next = true;
  reward();
  EXPECT_TRUE(engine.log().contains("the switch image is missing in Fake Scene", LogLevel::Error));
  EXPECT_EQ(FakeMission::completions, 0);
  // The stored name is not written again, so the failed reward must have left it in place for this
  // one.
  reward();
  EXPECT_EQ(FakeMission::completions, 1);
}

TEST_F(RewardRoutingTest, NamesWithoutARowDoNothing) {
  // The start scene is active throughout, so even a name the game's own table might know has no
  // running controller behind it.
  for (const char* scene : {"Construction Scene 14", "MainMenu", "Level1", ""}) {
    progression::write_string(progression::Rewarded_Skip_Scene_Name, scene);
    reward();
    Game_AdsManager_Values::instance->Rewarded_CallBack();  // the game's own table as well
  }
  EXPECT_EQ(FakeMission::completions, 0);
  EXPECT_FALSE(engine.log().contains("Rewarded_CallBack", LogLevel::Error));
}

TEST_F(RewardRoutingTest, TheListenerVolumeFollowsTheSoundSwitch) {
  struct Case {
    std::optional<int> sound_off;
    float volume;
  };
  // An unset switch counts as sound on, and any number other than 0 mutes, as the row with 7
  // shows. The volume is set to 0.5 before each reward so that an unchanged value is noticed.
  for (const Case& c : {Case{1, 0.0f}, Case{0, 1.0f}, Case{std::nullopt, 1.0f}, Case{7, 0.0f}}) {
    if (c.sound_off) Prefs::set_int("Sound_OnOff", *c.sound_off);
    else Prefs::delete_key("Sound_OnOff");
    AudioListener::set_volume(0.5f);
    reward();
    EXPECT_FLOAT_EQ(AudioListener::volume(), c.volume);
  }
}

TEST_F(RewardRoutingTest, ASecondHolderPersistsButTheFirstStaysTheInstance) {
  Game_AdsManager_Values* first = Game_AdsManager_Values::instance.get_if_alive();
  ASSERT_NE(first, nullptr);
  // Loading the start scene again builds a second holder beside the surviving first one. Both stay
  // alive, and callers keep reaching the first through the static instance.
  engine.scenes().reload();
  engine.step_frame();
  EXPECT_EQ(Game_AdsManager_Values::instance.get_if_alive(), first);
  EXPECT_EQ(engine.find_objects_of_type<Game_AdsManager_Values>().size(), 2u);
}
