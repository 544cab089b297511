/*
 * Drives the rewarded-skip press through three situations: no video ready, a video ready, and the
 * ad manager destroyed. The fixture boots the ad services and loads one scene that builds the
 * controller, and each test then calls the exposed method by name. The panel stands for the
 * refused path and the stored scene name for the accepted one, so the tests check both to show
 * that one excludes the other.
 */
#include <gtest/gtest.h>

#include "platform/media/audio_source.h"
#include "platform/media/audio_system.h"
#include "services/ads_test_fixture.h"
#include "shell/RewardedSkipCaller.h"
#include "shell/progression_keys.h"

using namespace engine;

namespace {

// A mission controller with the shared skip caller, its sounds and its no-video panel.
class SkippableMission : public Behaviour, public RewardedSkipCaller {
 public:
  // The inherited method is registered under its own name because the tests reach it through
  // call_method with that string.
  SkippableMission() { expose("Show_Rewarded_Unlock_Skip_Panel", [this] { Show_Rewarded_Unlock_Skip_Panel(); }); }
};

class RewardedSkipTest : public testing_support::AdsFixture {
 protected:
  SkippableMission* mission = nullptr;

  void SetUp() override {
    // The static pointer outlives a test, so it is cleared before the scene creates a new manager.
    Game_AdsManager_Values::instance = nullptr;
    engine.scenes().register_scene("Construction Scene 05", [this](Engine& e) {
      e.create_object("Holder").add_component<Game_AdsManager_Values>();
      GameObject& controller = e.create_object("Controller");
      mission = &controller.add_component<SkippableMission>();
      // Three sounds are needed because the tests look at index 2.
      for (int i = 0; i < 3; ++i) {
        auto& sound = e.create_object("Button_Sound_" + std::to_string(i), &controller).add_component<AudioSource>();
        sound.set_clip(AudioClip{"button_" + std::to_string(i), 0.3});
        mission->Button_Sound.emplace_back(sound);
      }
      auto& popup = e.create_object("PopUp_Show_Sound", &controller).add_component<AudioSource>();
      popup.set_clip(AudioClip{"popup", 0.5});
      mission->PopUp_Show_Sound = &popup;
      GameObject& panel = e.create_object("NoVideo_Skip");
      // Hidden at the start, so an active panel later can come only from the press.
      panel.set_active(false);
      mission->NoVideo_Skip = &panel;
    });
    boot_ads();
    // mission is assigned by the scene's builder, so it is null until this load has run.
    Scenes::load("Construction Scene 05");
    engine.run_frames(2);
  }
};

}  // namespace

TEST_F(RewardedSkipTest, WithoutAReadyVideoThePanelOpensAndNothingIsStored) {
  mission->call_method("Show_Rewarded_Unlock_Skip_Panel");
  EXPECT_TRUE(mission->NoVideo_Skip->active_self());
  EXPECT_TRUE(mission->PopUp_Show_Sound->is_playing());
  EXPECT_FALSE(mission->Button_Sound[2]->is_playing());
  EXPECT_FALSE(Prefs::has_key("Rewarded_Skip_Scene_Name"));
  EXPECT_EQ(admob->rewarded_shown + max->rewarded_shown, 0);
}

TEST_F(RewardedSkipTest, WithAReadyVideoTheSceneIsStoredAndTheRewardActionRuns) {
  max->rewarded_loaded = true;
  Prefs::set_int("Sound_OnOff", 1);
  mission->call_method("Show_Rewarded_Unlock_Skip_Panel");
  EXPECT_EQ(progression::read_string(progression::Rewarded_Skip_Scene_Name), "Construction Scene 05");
  EXPECT_TRUE(mission->Button_Sound[2]->is_playing());
  EXPECT_FALSE(mission->NoVideo_Skip->active_self());
  EXPECT_EQ(max->rewarded_shown, 1);
  // Raised to 1 first, so that the 0 read after deliver() must come from the reward action.
  AudioListener::set_volume(1);
  deliver();
  EXPECT_FLOAT_EQ(AudioListener::volume(), 0.0f) << "the reward action ran, with the sound switched off";
}

TEST_F(RewardedSkipTest, WithNoAdManagerThePanelOpens) {
  engine.destroy(manager->game_object());
  engine.step_frame();
  mission->call_method("Show_Rewarded_Unlock_Skip_Panel");
  EXPECT_TRUE(mission->NoVideo_Skip->active_self());
  EXPECT_FALSE(Prefs::has_key("Rewarded_Skip_Scene_Name"));
}
